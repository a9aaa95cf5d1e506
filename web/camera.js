// The phone's back camera in a video element, for as long as the sky view is open: started
// on opening, stopped on closing and whenever the page is hidden. The picture stays on the
// phone: it is only shown.

// Resolves to true once the picture shows, false when the camera is refused or missing.
export async function startCamera(video) {
  if (!navigator.mediaDevices?.getUserMedia) return false;
  try {
    const stream = await navigator.mediaDevices.getUserMedia({ video: { facingMode: { ideal: 'environment' } }, audio: false });
    video.srcObject = stream;
    await video.play().catch(() => {});
    return true;
  } catch (error) {
    console.warn('Pas de caméra :', error.name);
    return false;
  }
}

export function stopCamera(video) {
  const stream = video.srcObject;
  if (stream) for (const track of stream.getTracks()) track.stop();
  video.srcObject = null;
}
