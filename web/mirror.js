// For a screen reader: with the switch "Lecteur d'écran" on, an off-screen copy of the
// screen's 25 rows as plain text, its changed rows renewed after each frame; the results and
// each refusal are announced once, a burst of refusals no more than every half second.

// A row as it reads aloud: without the lines and blocks of the boxes, blanks run together.
export function spokenRow(row) {
  return row.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim();
}

// The results screen's sentence: its bearing row and its elevation row.
export function resultsSentence(rows) {
  return [rows[17], rows[19]].map(spokenRow).join(' ');
}

const stored = 'orbical.reader';
const announceGap = 500;  // ms between two announcements

export function startMirror() {
  const toggle = document.getElementById('reader');
  const mirror = document.getElementById('mirror');
  const announcer = document.getElementById('announce');
  const lines = Array.from({ length: 25 }, () => mirror.appendChild(document.createElement('div')));
  let on = localStorage.getItem(stored) === 'on';
  let last = null;  // the kind of screen last mirrored
  let latest = null;
  const mirrored = lines.map(() => null);  // each row's text as last mirrored

  // Said in a task of its own, the words that come meanwhile with it. The same words said
  // twice in a row are said again: the region changes all the same.
  let said = -Infinity;
  let coming = null;
  function announce(text) {
    if (coming) {
      if (!coming.includes(text)) coming.push(text);
      return;
    }
    coming = [text];
    setTimeout(() => {
      const words = coming.join(' ');
      coming = null;
      said = performance.now();
      announcer.textContent = announcer.textContent === words ? words + '\u00a0' : words;
    }, Math.max(0, said + announceGap - performance.now()));
  }

  function show(screen, kind) {
    latest = { screen, kind };
    if (!on) return;
    screen.rows.forEach((row, i) => {
      if (row === mirrored[i]) return;
      mirrored[i] = row;
      lines[i].textContent = spokenRow(row);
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
    mirrored.fill(null);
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
