// A site's coordinates as people write them: a point or a comma, a sign or a letter (N, S, E,
// O or W, before or after), degrees-minutes-seconds (48°51'24"N), and a pair as a map copies
// it ("48.8566, 2.3522", latitude first); and read back in words ("48,857° N, 2,352° E").
// Pure: texts in, numbers out.

const ranges = { latitude: 90, longitude: 180 };
const letters = { latitude: { N: 1, S: -1 }, longitude: { E: 1, O: -1, W: -1 } };

// The refusal of a value outside the earth, one French line.
export const rangeLines = {
  latitude: 'La latitude va de 90° S à 90° N (de −90 à 90).',
  longitude: 'La longitude va de 180° O à 180° E (de −180 à 180).',
};

const number = text => Number(text.replace(',', '.'));

// One coordinate: { value } in degrees (north and east positive), { error } with its line, or
// null for an empty text. axis: 'latitude' or 'longitude'; a letter of the other axis is
// refused.
export function parseCoordinate(text, axis) {
  let t = text.trim().toUpperCase().replace(/\u2212/g, '-').replace(/\s+/g, ' ');
  if (t === '') return null;
  let sign = 1;
  // A letter before or after a number; anything else is no coordinate.
  const letter = /\d/.test(t) ? /^([A-Z]) ?|(?: ?)([A-Z])$/.exec(t) : null;
  if (letter) {
    const l = letter[1] ?? letter[2];
    if (!(l in letters[axis])) return { error: `« ${text.trim()} » : ${axis === 'latitude' ? 'N ou S' : 'E, O ou W'} pour la ${axis}.` };
    sign = letters[axis][l];
    t = t.slice(letter[1] ? letter[0].length : 0, letter[1] ? undefined : t.length - letter[0].length).trim();
  }
  const signed = /^([+-]) ?/.exec(t);
  if (signed) {
    if (letter && signed[1] === '-') return { error: `« ${text.trim()} » : un signe ou une lettre, pas les deux.` };
    if (signed[1] === '-') sign = -sign;
    t = t.slice(signed[0].length);
  }
  // Degrees, then minutes and seconds, each a number with a point or comma; between them a
  // degree sign, a minute or second mark, or a blank.
  const parts = /^(\d+(?:[.,]\d*)?)(?: ?° ?| )?(?:(\d+(?:[.,]\d*)?)(?: ?['′] ?| )?(?:(\d+(?:[.,]\d*)?) ?(?:["″]|'')?)?)?$/.exec(t);
  if (!parts) return { error: `« ${text.trim()} » n’est pas une ${axis} : des degrés, comme 48,857 ou 48°51'24".` };
  const [degrees, minutes = '0', seconds = '0'] = parts.slice(1).map(p => p ?? undefined);
  if ((parts[2] !== undefined && /[.,]/.test(degrees)) || number(minutes) >= 60 || number(seconds) >= 60 ||
      (parts[3] !== undefined && /[.,]/.test(minutes)))
    return { error: `« ${text.trim()} » : des minutes et des secondes de 0 à 59, après des degrés entiers.` };
  const value = sign * (number(degrees) + number(minutes) / 60 + number(seconds) / 3600);
  if (Math.abs(value) > ranges[axis]) return { error: rangeLines[axis] };
  return { value };
}

// A pair as maps and messages copy it, or null when the text is one coordinate. Latitude
// first, unless letters say which is which. A comma apart from the numbers, a semicolon, or a
// comma after a number with a point, separates them.
export function splitPair(text) {
  const t = text.trim();
  const separated = /^(.+?)(?:\s*;\s*|,\s+|\s+)(.+)$/.exec(t) ?? (t.includes('.') ? /^(.+?),(.+)$/.exec(t) : null);
  if (!separated) return null;
  let [first, second] = [separated[1], separated[2]];
  // "48°51'24"N 2°21'07"E" splits at its first blank inside a coordinate: join back the
  // pieces until each half reads.
  const words = t.split(/\s*;\s*|,\s+|\s+/);
  if (words.length > 2) {
    for (let i = 1; i < words.length; i++) {
      const a = words.slice(0, i).join(' ');
      const b = words.slice(i).join(' ');
      if (readsAsEither(a) && readsAsEither(b)) [first, second] = [a, b];
    }
  }
  if (/[EOW]\s*$|^\s*[EOW]/i.test(first) && /[NS]\s*$|^\s*[NS]/i.test(second)) [first, second] = [second, first];
  return { latitude: first, longitude: second };
}

function readsAsEither(text) {
  return ['latitude', 'longitude'].some(axis => parseCoordinate(text, axis)?.value !== undefined);
}

// French degrees with a decimal comma.
export function frenchNumber(x, decimals = 1) {
  return x.toFixed(decimals).replace('.', ',').replace('-', '\u2212');
}

// The site in words: "48,857° N, 2,352° E".
export function siteWords(latitude, longitude) {
  return `${frenchNumber(Math.abs(latitude), 3)}° ${latitude < 0 ? 'S' : 'N'}, ` +
    `${frenchNumber(Math.abs(longitude), 3)}° ${longitude < 0 ? 'O' : 'E'}`;
}

// A satellite's position in words: "19,2° E", "119,0° O".
export function positionWords(position) {
  return `${frenchNumber(Math.abs(position))}° ${position < 0 ? 'O' : 'E'}`;
}

// A typed orbital position: { value } from 180° W to 180° E, { error }, or null when the text is
// no position (a name to look up instead).
export function parsePosition(text) {
  const t = text.trim().toUpperCase().replace(/\u2212/g, '-');
  const m = /^([+-]?)(\d{1,3}(?:[.,]\d)?) ?°? ?([EOW])?$/.exec(t);
  if (!m) return null;
  const value = (m[1] === '-' ? -1 : 1) * (m[3] && m[3] !== 'E' ? -1 : 1) * number(m[2]);
  if (m[1] === '-' && m[3]) return null;
  if (Math.abs(value) > 180) return { error: 'La position orbitale va de 180° O à 180° E (de −180 à 180).' };
  return { value };
}
