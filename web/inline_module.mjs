// A module of the page and those it imports as one plain script, inline in the page itself,
// so that what the title needs comes with the page and runs as soon as the parser reaches
// it, before the page is first painted: each imported
// module's code in a function of its own, called once, imports first, its exports handed to
// the modules that import them; the first module's code last, in a block of its own (so that
// its names hide no global from the others). The page's modules
// import names from './file.js' and export declarations; any other import or export stops
// the build, as does a text that would end the script element.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const importLine = /^import \{([^}]*)\} from '\.\/([\w-]+\.js)';\n/gm;
const exportDeclaration = /^export (?=(?:async function|function|const|let|class) (\w+))/gm;

// text(name): the module's code, as it is to be shipped.
export function inlinedModule(dir, entry, text = name => readFileSync(join(dir, name), 'utf8')) {
  const parts = [];
  const done = new Set();
  function add(name, importer) {
    if (done.has(name)) return;
    done.add(name);
    let code = text(name);
    for (const [, , imported] of code.matchAll(importLine)) add(imported, name);
    code = code.replace(importLine, (_, names, imported) => {
      if (names.includes(' as ')) throw new Error(`${name}: renamed imports are not inlined`);
      return `const {${names}} = inlined['${imported}'];\n`;
    });
    const exported = [...code.matchAll(exportDeclaration)].map(match => match[1]);
    code = code.replace(exportDeclaration, '');
    for (const [pattern, what] of [[/^import[\s{*]/m, 'an import'], [/^export\b/m, 'an export']]) {
      if (pattern.test(code)) throw new Error(`${name}: ${what} that cannot be inlined`);
    }
    parts.push(importer === null ? `{\n${code}}\n`
      : `inlined['${name}'] = (() => {\n${code}return { ${exported.join(', ')} };\n})();\n`);
  }
  add(entry, null);
  const inlined = `'use strict';\nconst inlined = {};\n${parts.join('')}`;
  if (/<\/script|<!--/i.test(inlined)) throw new Error(`${entry}: a text that would end the script element`);
  return inlined;
}
