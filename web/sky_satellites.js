// Today's satellites for the sky view: orbital positions in service, with the names a viewer
// knows them by (as of 2026-08-22, each from two or more published sources; see
// data/broadcast-slots-sources.md).
export const todaysSatellites = [
  { position: -30.0, name: 'Hispasat 30W-5/30W-6' },
  { position: -22.0, name: 'SES 4' },
  { position: -8.0, name: 'Eutelsat 8 West B' },
  { position: -7.0, name: 'Nilesat 201/301 & Eutelsat 7 West A' },
  { position: -5.0, name: 'Eutelsat 5 West B' },
  { position: 9.0, name: 'Eutelsat 9B' },
  { position: 13.0, name: 'Hotbird 13F/13G' },
  { position: 16.0, name: 'Eutelsat 16A' },
  { position: 19.2, name: 'Astra 1N/1P' },
  { position: 23.5, name: 'Astra 3C' },
  { position: 26.0, name: 'Badr 7/8 & Es\u2019hail 2' },
  { position: 28.2, name: 'Astra 2E/2F/2G' },
  { position: 36.0, name: 'Eutelsat 36D & Express AMU1' },
  { position: 39.0, name: 'Hellas Sat 3/4' },
  { position: 42.0, name: 'Türksat' },
];
