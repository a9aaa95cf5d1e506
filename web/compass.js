// The phone's orientation as the panel needs it: its heading (where its top edge points,
// from magnetic north) and its tilt (how far its top edge is raised), from Android's
// absolute orientation event or iOS's compass heading; and what they mean for the dish.

const tolerance = { heading: 2, tilt: 1 };  // degrees

// The heading and tilt of one orientation event, or null when it holds no reading. Android
// gives the rotation about the vertical (alpha, counter-clockwise from north) in its absolute
// event; iOS gives webkitCompassHeading, clockwise from magnetic north.
export function orientationReading(event) {
  if (typeof event.webkitCompassHeading === 'number') return { heading: event.webkitCompassHeading, tilt: event.beta };
  if (!event.absolute || event.alpha === null || event.beta === null) return null;
  return { heading: (360 - event.alpha) % 360, tilt: event.beta };
}

// An angle brought to (-180, 180].
function signed(degrees) {
  const d = ((degrees % 360) + 360) % 360;
  return d > 180 ? d - 360 : d;
}

// The needle's angle from the phone's top edge to the azimuth (both true, clockwise), and
// the words that say which way to turn.
export function compassTurn(azimuth, heading) {
  const angle = signed(azimuth - heading);
  const onTarget = Math.abs(angle) <= tolerance.heading;
  const degrees = Math.round(Math.abs(angle));
  const words = onTarget ? 'dans l\u2019axe : visez dans cette direction'
    : `tournez de ${degrees}° vers la ${angle > 0 ? 'droite' : 'gauche'}`;
  return { angle, onTarget, words };
}

// The tilt beside the angle the dish's arm must make.
export function levelTilt(target, tilt) {
  return { difference: tilt - target, onTarget: Math.abs(tilt - target) <= tolerance.tilt };
}

// Calls onReading with each reading, onNone when the browser says it has no sensor. Android's
// absolute event comes unasked; iOS's compass needs a permission asked from a tap, which the
// returned function asks (null where the browser asks none).
export function watchOrientation(onReading, onNone) {
  window.addEventListener('deviceorientationabsolute', event => {
    const reading = orientationReading(event);
    if (reading) onReading(reading);
    else onNone();
  });
  // The plain event also carries an absolute reading where no absolute event comes (Firefox,
  // or Chromium once a sensor shows up late), and iOS's compass.
  const compass = () => window.addEventListener('deviceorientation', event => {
    const reading = orientationReading(event);
    if (reading) onReading(reading);
  });
  if (typeof DeviceOrientationEvent === 'undefined' || typeof DeviceOrientationEvent.requestPermission !== 'function') {
    compass();
    return null;
  }
  return async () => {
    if (await DeviceOrientationEvent.requestPermission() === 'granted') compass();
    else onNone();
  };
}
