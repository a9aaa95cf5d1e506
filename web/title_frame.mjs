// The program's first frame, the title screen, as the page's terminal receives it: the
// compiled program run under Node until it first waits for a key. The page writes these
// bytes as soon as its terminal is open, before the program itself has loaded.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { runInThisContext } from 'node:vm';

export function titleFrame(programDir) {
  const createOrbical = runInThisContext(`${readFileSync(join(programDir, 'orbical.js'), 'utf8')}\ncreateOrbical`);
  const code = readFileSync(join(programDir, 'orbical.wasm'));
  return new Promise((resolve, reject) => {
    const never = new Promise(() => {});
    const page = {
      write(bytes) { resolve(new TextDecoder().decode(bytes)); },
      takeInput: () => 0,
      pieceGoesOn: () => false,
      sleep: () => never,
      waitForInput() {},  // never woken
      startTone() {},
      stopTone() {},
      bell() {},
      site() {},
    };
    createOrbical({
      page,
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(code, imports).then(made => receive(made.instance), reject);
        return {};
      },
    }).then(module => module.ccall('orbical_run', 'number', [], [], { async: true }))
      .then(() => reject(new Error('the program ended before its first frame')), reject);
  });
}
