// The compass's correction found by the sun: how far the sensor's heading (and elevation)
// is off, kept on the phone for one place and one day, since the error changes with the
// metal around and with time. The sky view sets it; the pointing panel's compass and level
// read it.

const storage = 'orbical.correction';
export const correctionChanged = 'orbical-correction';

const place = site => `${site.latitude.toFixed(2)},${site.longitude.toFixed(2)}`;
function today() {
  const d = new Date();
  return `${d.getFullYear()}-${d.getMonth() + 1}-${d.getDate()}`;
}

// { azimuth, elevation } in degrees, to add to the sensor's, or null.
export function storedCorrection(site) {
  try {
    const kept = JSON.parse(localStorage.getItem(storage));
    return kept && kept.place === place(site) && kept.day === today() ? { azimuth: kept.azimuth, elevation: kept.elevation } : null;
  } catch {
    return null;
  }
}

export function keepCorrection(site, correction) {
  if (correction) localStorage.setItem(storage, JSON.stringify({ place: place(site), day: today(), ...correction }));
  else localStorage.removeItem(storage);
  window.dispatchEvent(new CustomEvent(correctionChanged));
}

// A reading of the pointing view's compass and level ({ heading, tilt }) with the correction
// kept for the site, or as it is.
export function correctedReading(reading, site) {
  const fix = reading && site ? storedCorrection(site) : null;
  return fix ? { heading: reading.heading + fix.azimuth, tilt: reading.tilt + fix.elevation } : reading;
}
