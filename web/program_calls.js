// The page's calls into the program (src/browser/page_contract.md): the command line's
// replies for a list of arguments, and the program's table of screens.

// The reply of the export to a JSON text: the text goes in and the reply comes out through the
// module's memory, both the page's to free. (ccall would hand back a promise while the
// program's run waits for a key.)
export function commandReply(module, json) {
  const size = module.lengthBytesUTF8(json) + 1;
  const given = module._malloc(size);
  module.stringToUTF8(json, given, size);
  try {
    const reply = module._orbical_command(given);
    try {
      return JSON.parse(module.UTF8ToString(reply));
    } finally {
      module._free(reply);
    }
  } finally {
    module._free(given);
  }
}

// { status, output, error } for the command line's arguments, as the command line would
// answer them.
export function command(module, args) {
  return commandReply(module, JSON.stringify(args));
}

// A reply in JSON (the arguments ask for --format json) as an object, or { error } with the
// command line's line without its "orbical : " and its end.
export function commandJson(module, args) {
  const reply = command(module, args);
  if (reply.status !== 0) return { error: reply.error.trim().replace(/^orbical : /, '') };
  return JSON.parse(reply.output);
}

// The figures of one site and satellite, the values as typed (decimal texts with a point),
// for a date ({ year, month, day }) and an offset angle (a text, or none); more: further
// arguments of the command line.
export function figures(module, { longitude, latitude, satellite, date, offset, more = [] }) {
  const day = `${date.year}-${String(date.month).padStart(2, '0')}-${String(date.day).padStart(2, '0')}`;
  const args = ['--site', `${longitude},${latitude}`, '--satellite', satellite, '--date', day, '--format', 'json'];
  if (offset != null && offset !== '') args.push('--offset', String(offset));
  args.push(...more);
  return commandJson(module, args);
}

// The program's table of screens: which texts mark each kind, where the entry fields stand.
export function screens(module) {
  return JSON.parse(module.UTF8ToString(module._orbical_screens()));
}

// The sky view's figures (src/browser/sky_export.cpp) for a site and a satellite (degrees),
// the sun's day from dayStart and its place now (seconds since 1970 UTC), a dish in cm (0:
// the library's default one).
export function sky(module, { longitude, latitude, satellite, dayStart, now, dish }) {
  const reply = module._orbical_sky_json(longitude, latitude, satellite, dayStart, now, dish);
  try {
    return JSON.parse(module.UTF8ToString(reply));
  } finally {
    module._free(reply);
  }
}
