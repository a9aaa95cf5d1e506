// What every case checks with: a condition, or a value against the expected one.

export function check(condition, message) {
  if (!condition) throw new Error(message);
}
export function same(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  check(a === e, `${what}:\n  got      ${a}\n  expected ${e}`);
}
