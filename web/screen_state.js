// What the program's screen shows, as the page needs it: its 25 rows as text, where the
// cursor stands, and which kind of screen it is, so that the keypad offers the keys that
// screen takes. Read from the terminal's own buffer after each frame.

// The fields of the two entry screens: row, and the columns of the integer part (up to the
// comma) and the decimal part (up to the cell after it); counted from 1.
export const locationFields = [
  { row: 11, integer: [60, 64], decimal: [65, 67] },  // longitude
  { row: 14, integer: [60, 64], decimal: [65, 67] },  // latitude
];
const orbitFields = [{ row: 10, integer: [39, 42], decimal: [43, 45] }];

export function readScreen(terminal) {
  const buffer = terminal.buffer.active;
  const rows = [];
  for (let y = 0; y < 25; y++) rows.push(buffer.getLine(buffer.viewportY + y).translateToString(true));
  return { rows, cursor: { row: buffer.cursorY + 1, column: buffer.cursorX + 1 } };
}

// Where the cursor stands among a screen's fields: { index, part } or null.
function fieldAt(fields, cursor) {
  for (const [index, field] of fields.entries()) {
    if (cursor.row !== field.row) continue;
    for (const part of ['integer', 'decimal']) {
      const [first, last] = field[part];
      if (cursor.column >= first && cursor.column <= last) return { index, part };
    }
  }
  return null;
}

// The kind of screen: "menu", "bar" (an action bar waits), "location" or "field" (a field of
// the location or orbital position screen is being edited; field says which and which part),
// "prompt" (the satellite number), "results", "end" (the closing screen) or "any" (a screen
// that waits for any key).
export function screenKind({ rows, cursor }) {
  const row = n => rows[n - 1] ?? '';
  if (row(23).includes('[C]orrection') && row(23).includes('[F]in programme')) return { kind: 'bar' };
  if (row(6).includes('M E N U')) return { kind: 'menu' };
  if (row(8).includes('Situation Géographique')) return { kind: 'location', field: fieldAt(locationFields, cursor) };
  if (row(6).includes('Saisie des coordonnées Orbitales')) return { kind: 'field', field: fieldAt(orbitFields, cursor) };
  if (row(22).includes('13 = Autre satellite')) return { kind: 'prompt' };
  if (row(16).includes('Orientation de l\'Antenne')) return { kind: 'results' };
  if (row(7).includes('Fin du Programme')) return { kind: 'end' };
  return { kind: 'any' };
}
