// The keypad that stands in for the phone's keyboard: digits, '-', the decimal key, the
// editing keys and the letters the current screen takes. The phone's own keyboard opens only
// when asked for; a tap anywhere else leaves the keys going to the program.
import { readScreen, screenKind } from './screen_state.js';

// The bytes a PC keyboard's keys send through xterm.js.
export const keyBytes = {
  esc: '\x1b', tab: '\t', backtab: '\x1b[Z', left: '\x1b[D', right: '\x1b[C',
  backspace: '\x7f', delete: '\x1b[3~', enter: '\r', end: '\x1b[F',
};

// What the decimal key sends: in a field's integer part it ends the part, so the digits that
// follow go to the decimal part (Enter ends a part from any cell, where Tab would be refused
// off the first one); on the satellite prompt it is the point of a number; elsewhere nothing.
export function decimalBytes(screen) {
  if (screen.kind === 'prompt') return '.';
  if ((screen.kind === 'location' || screen.kind === 'field') && screen.field?.part === 'integer') return keyBytes.enter;
  return null;
}

export function startKeypad({ terminal, send, idle, routeInput }) {
  const keypad = document.getElementById('keypad');
  const decimal = keypad.querySelector('[data-key=decimal]');
  const phoneKeyboard = document.getElementById('phone-keyboard');
  const textarea = terminal.textarea;
  // The keys go out in the order tapped; the decimal key waits for the keys before it to be
  // answered, since what it sends depends on the field they leave the cursor in.
  let queue = Promise.resolve();
  const press = bytesOf => {
    queue = queue.then(async () => {
      const bytes = await bytesOf();
      if (bytes) send(bytes);
    });
  };
  const decimalNow = async () => {
    await idle();
    return decimalBytes(screenKind(readScreen(terminal)));
  };

  keypad.addEventListener('click', event => {
    const button = event.target.closest('button[data-send], button[data-key]');
    if (!button) return;
    if (button.dataset.key === 'decimal') press(decimalNow);
    else press(() => button.dataset.send ?? keyBytes[button.dataset.key]);
  });

  // A tap on anything but a text box keeps the focus on the terminal: the keys typed next
  // still reach the program, and the touch keyboard stays as it is.
  document.addEventListener('pointerdown', event => {
    if (event.target.closest('input, select, #pointing') || event.target === textarea) return;
    event.preventDefault();
    if (document.activeElement !== textarea) terminal.focus();
  }, { capture: true });

  // The phone's own keyboard types into the program in order; a comma or a point there does
  // what the decimal key does (to a field's decimal part) rather than reaching the field as a
  // character that ends the number.
  const phoneKeyboardOpen = () => phoneKeyboard.getAttribute('aria-pressed') === 'true';
  routeInput(data => {
    if (!phoneKeyboardOpen()) send(data);
    else if (data === ',' || data === '.') press(async () => (await decimalNow()) ?? data);
    else press(() => data);
  });

  phoneKeyboard.addEventListener('click', () => {
    const open = phoneKeyboard.getAttribute('aria-pressed') !== 'true';
    phoneKeyboard.setAttribute('aria-pressed', String(open));
    textarea.setAttribute('inputmode', open ? 'text' : 'none');
    // The keyboard follows the mode when the box gets the focus again.
    textarea.blur();
    terminal.focus();
  });

  return {
    show(shown) {
      if (keypad.dataset.screen !== shown.kind) keypad.dataset.screen = shown.kind;
      decimal.setAttribute('aria-disabled', String(decimalBytes(shown) === null));
    },
  };
}
