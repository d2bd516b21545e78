// Solves the positions the fewest-turns benchmark wrote (one facelet string a line) with the
// cubejs package and prints its set-up, median and worst time and its turn counts as JSON.
'use strict';
const fs = require('fs');
const Cube = require('cubejs');

const lines = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.length === 54);
const now = () => Number(process.hrtime.bigint()) / 1e6;
const start = now();
Cube.initSolver();
const setUp = now() - start;
const times = [];
const turns = [];
for (const line of lines) {
  const cube = Cube.fromString(line);
  const before = now();
  const solution = cube.solve();
  times.push(now() - before);
  const moves = solution.trim().length === 0 ? [] : solution.trim().split(/\s+/);
  turns.push(moves.length);
  cube.move(solution);
  if (!cube.isSolved()) throw new Error('cubejs left a position unsolved: ' + line);
}
times.sort((a, b) => a - b);
const pick = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
console.log(JSON.stringify({
  positions: lines.length,
  setUpMs: setUp,
  medianMs: pick(0.5),
  p99Ms: pick(0.99),
  worstMs: times[times.length - 1],
  meanTurns: turns.reduce((a, b) => a + b, 0) / turns.length,
  worstTurns: Math.max(...turns),
}));
