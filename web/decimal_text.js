// A value the program's screens hold as a single-precision float, written with as few
// decimals as give it back: the decimal number that was typed or listed (19.2, not
// 19.200000762939453), in the command line's argument form. Pure.
export function decimalText(value) {
  let text;
  for (let decimals = 0; decimals <= 9; decimals++) {
    text = value.toFixed(decimals);
    if (Math.fround(Number(text)) === value) break;
  }
  return text;
}
