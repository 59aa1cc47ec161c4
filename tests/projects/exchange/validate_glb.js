// Prints the glTF validator's error and warning counts for one GLB file, then its messages
// of those two kinds, one a line. Exit 2 when the validator cannot run.
const fs = require('fs');
const validator = require('gltf-validator');

const bytes = new Uint8Array(fs.readFileSync(process.argv[2]));
validator
  .validateBytes(bytes)
  .then((report) => {
    console.log(`errors ${report.issues.numErrors} warnings ${report.issues.numWarnings}`);
    for (const m of report.issues.messages) if (m.severity <= 1) console.log(`${m.code} ${m.pointer || ''} ${m.message}`);
  })
  .catch((error) => {
    console.error(String(error));
    process.exit(2);
  });
