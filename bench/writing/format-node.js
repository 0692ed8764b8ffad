// js-beautify under node on a file, as the script worker runs it: the same
// committed files (frames/script/npm) and the same job (Writing.js's
// format, its options). Prints the median time of the format call alone,
// in ms, and writes the formatted text beside the input (".node").
// Usage: node format-node.js SCRIPT_DIR FILE OPTIONS RUNS
'use strict';
const fs = require('fs');
const path = require('path');
const [dir, file, options, runs] = process.argv.slice(2);
const npm = path.join(dir, 'npm');
const emmet = require(path.join(npm, 'emmet', 'emmet.cjs'));
const beautify = {
  js: require(path.join(npm, 'js-beautify', 'beautify.js')).js_beautify,
  css: require(path.join(npm, 'js-beautify', 'beautify-css.js')).css_beautify,
  html: require(path.join(npm, 'js-beautify', 'beautify-html.js')).html_beautify,
};
const jobs = (0, eval)(fs.readFileSync(path.join(dir, 'worker', 'Writing.js'), 'utf8'))(emmet, beautify);
const text = fs.readFileSync(file, 'utf8');
const times = [];
let out = '';
for (let i = 0; i < Number(runs); ++i) {
  const t = process.hrtime.bigint();
  out = jobs.format(text, options).text;
  times.push(Number(process.hrtime.bigint() - t) / 1e6);
}
times.sort((a, b) => a - b);
fs.writeFileSync(file + '.node', out);
console.log(times[times.length >> 1].toFixed(1));
