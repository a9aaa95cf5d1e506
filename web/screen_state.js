// What the program's screen shows, as the page needs it: its 25 rows as text, where the
// cursor stands, and which kind of screen it is, so that the keypad offers the keys that
// screen takes. Read from the terminal's own buffer after each frame. The marks of each kind
// and the fields' places are the program's (src/browser/page_contract.md): the page is given
// them once the program has loaded, and knows no screen before.

let kinds = [];

// The program's table of screens (orbical_screens): [{ kind, marks: [{ row, text }], fields }].
export function useScreens(table) {
  kinds = table;
}

// The fields of a kind of screen: row, and the columns where the cursor stands in the integer
// part (up to the comma) and in the decimal part (up to the cell after it); counted from 1.
export function fieldsOf(kind) {
  return kinds.find(k => k.kind === kind)?.fields ?? [];
}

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
  const marked = k => k.marks.every(mark => (rows[mark.row - 1] ?? '').includes(mark.text));
  const shown = kinds.find(marked);
  if (!shown) return { kind: 'any' };
  return shown.fields ? { kind: shown.kind, field: fieldAt(shown.fields, cursor) } : { kind: shown.kind };
}
