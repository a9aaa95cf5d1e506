// "Ma position": the phone's position typed into the location screen's four field parts
// through the very keys a person would press, so that the fields end as if typed by hand.
import { keyBytes } from './keypad.js';
import { fieldsOf, readScreen, screenKind } from './screen_state.js';

export const fixTimeout = 15000;  // ms

// The four texts (longitude and latitude, integer and decimal parts) of a position rounded
// to two decimals: 6.1834, 48.6921 gives "6", "18", "48", "69"; -1.5 gives "-1", "50".
export function positionTexts(longitude, latitude) {
  return [longitude, latitude].flatMap(degrees => {
    const hundredths = Math.round(Math.abs(degrees) * 100);
    const sign = degrees < 0 && hundredths > 0 ? '-' : '';
    return [sign + Math.floor(hundredths / 100), String(hundredths % 100).padStart(2, '0')];
  });
}

// The line said when no position comes; null for a position.
function failureLine(error) {
  if (error === 'insecure') return 'La position du téléphone demande une page servie en HTTPS.';
  if (error === 'timeout') return `Pas de position après ${fixTimeout / 1000} s : tapez la longitude et la latitude.`;
  if (error.code === 1) return 'Position refusée : autorisez la localisation de cette page pour vous en servir.';
  return 'Position indisponible : tapez la longitude et la latitude.';
}

function currentPosition() {
  return new Promise((resolve, reject) => {
    if (!window.isSecureContext || !navigator.geolocation) {
      reject('insecure');
      return;
    }
    const timer = setTimeout(() => reject('timeout'), fixTimeout);
    navigator.geolocation.getCurrentPosition(
      position => { clearTimeout(timer); resolve(position.coords); },
      error => { clearTimeout(timer); reject(error); },
      { enableHighAccuracy: true, timeout: fixTimeout, maximumAge: 0 });
  });
}

// Types the four texts from whichever part is being edited: Escape puts that part's text
// back and the cursor on its first cell, where Shift+Tab is taken, back to the first part;
// then in each part End shows how long its text is, Backspace takes it away, and the new
// text and Enter follow. Every key is one the field editor takes.
async function typePosition({ terminal, send, idle }, texts) {
  const parts = fieldsOf('location').flatMap(field => [field.integer[0], field.decimal[0]]);
  const { field } = screenKind(readScreen(terminal));
  send(keyBytes.esc);
  for (let n = field.index * 2 + (field.part === 'decimal' ? 1 : 0); n > 0; n--) send(keyBytes.backtab);
  for (const [i, text] of texts.entries()) {
    send(keyBytes.end);
    await idle();
    const length = readScreen(terminal).cursor.column - parts[i];
    for (let n = 0; n < length; n++) send(keyBytes.backspace);
    for (const character of text) send(character);
    send(keyBytes.enter);
  }
}

export function startPosition(program) {
  const button = document.getElementById('position');
  const line = document.getElementById('position-line');
  const say = text => {
    line.textContent = text;
    line.hidden = text === '';
  };
  let asking = false;
  button.addEventListener('click', async () => {
    if (asking) return;
    asking = true;
    say('Recherche de la position du téléphone…');
    try {
      const { longitude, latitude } = await currentPosition();
      // The user may have gone on meanwhile: the keys are typed only where they belong.
      await program.idle();
      say('');
      const screen = screenKind(readScreen(program.terminal));
      if (screen.kind === 'location' && screen.field) await typePosition(program, positionTexts(longitude, latitude));
    } catch (error) {
      say(failureLine(error));
    } finally {
      asking = false;
    }
  });
}
