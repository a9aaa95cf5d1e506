// The decimals a float of the screens is written with: node --test web/test/decimal_text_test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { decimalText } from '../decimal_text.js';

// Typed or listed values of six significant digits at most, which single precision gives back
// exactly: each is written as it was typed.
const typed = ['6', '48', '19.2', '-5', '2.35', '48.85', '-0.8', '0.1', '-99.1234', '179.999', '-180',
  '90', '-33.8688', '151.209', '13', '0.000123', '1234.56'];

test('a float is written as the decimal it was typed as', () => {
  for (const text of typed) assert.equal(decimalText(Math.fround(Number(text))), text);
});

test('no fewer decimals give the float back', () => {
  // Seven significant digits: the float's nearest decimal at that length may be another one.
  for (const text of ['1234.5678', '-0.3333333', '45.12345']) {
    const value = Math.fround(Number(text));
    const written = decimalText(value);
    assert.equal(Math.fround(Number(written)), value, text);
    const decimals = written.split('.')[1]?.length ?? 0;
    if (decimals > 0) assert.notEqual(Math.fround(Number(value.toFixed(decimals - 1))), value, text);
  }
});
