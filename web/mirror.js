// For a screen reader: with the switch "Lecteur d'écran" on, an off-screen copy of the
// screen's 25 rows as plain text, renewed after each frame; the results and each refusal
// are announced once.

// A row as it reads aloud: without the lines and blocks of the boxes, blanks run together.
export function spokenRow(row) {
  return row.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim();
}

// The results screen's sentence: its bearing row and its elevation row.
export function resultsSentence(rows) {
  return [rows[17], rows[19]].map(spokenRow).join(' ');
}

const stored = 'orbical.reader';

export function startMirror() {
  const toggle = document.getElementById('reader');
  const mirror = document.getElementById('mirror');
  const announcer = document.getElementById('announce');
  const lines = Array.from({ length: 25 }, () => mirror.appendChild(document.createElement('div')));
  let on = localStorage.getItem(stored) === 'on';
  let last = null;  // the kind of screen last mirrored
  let latest = null;

  // The same words said twice in a row are said again: the region changes all the same.
  function announce(text) {
    announcer.textContent = announcer.textContent === text ? text + '\u00a0' : text;
  }

  function show(screen, kind) {
    latest = { screen, kind };
    if (!on) return;
    screen.rows.forEach((row, i) => {
      const text = spokenRow(row);
      if (lines[i].textContent !== text) lines[i].textContent = text;
    });
    if (kind === 'results' && last !== 'results') announce(resultsSentence(screen.rows));
    last = kind;
  }

  function setOn(value) {
    on = value;
    localStorage.setItem(stored, on ? 'on' : 'off');
    toggle.setAttribute('aria-checked', String(on));
    mirror.hidden = !on;
    if (!on) for (const line of lines) line.textContent = '';
    last = null;
    if (on && latest) show(latest.screen, latest.kind);
  }
  toggle.addEventListener('click', () => setOn(!on));
  setOn(on);

  return {
    show,
    refused() { if (on) announce('Touche refusée'); },
  };
}
