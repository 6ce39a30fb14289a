// SPDX-License-Identifier: MIT
// A program line is bytes: each byte is the character of the same code point. A CR inside a
// line shows as a symbol of its own (a text area would end its line there); any character
// above 0xFF cannot be part of a program and becomes '?', as soon as it is typed.

export const CARRIAGE_RETURN_SYMBOL = '\u240D';
const REPLACEMENT_BYTE = 0x3f;
const CHUNK = 8192;

// The characters of `bytes`, one per byte.
export function textOfBytes(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += CHUNK) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + CHUNK));
  }
  return text;
}

// The bytes of `text`: the CR symbol gives a CR, any character above 0xFF gives '?'.
export function bytesOfText(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) {
    const code = text.charCodeAt(i);
    if (code <= 0xff)
      bytes[i] = code;
    else if (text[i] === CARRIAGE_RETURN_SYMBOL)
      bytes[i] = 0x0d;
    else
      bytes[i] = REPLACEMENT_BYTE;
  }
  return bytes;
}

// `text` as the editor may hold it: each character that is no byte becomes '?'.
export function keepProgramCharacters(text) {
  return text.replace(/[^\n\u0000-\u00ff\u240d]/g, '?');
}

// The text the engine gives (a CR is a byte of its line) as the editor shows it.
export function editorTextOf(text) { return text.replace(/\r/g, CARRIAGE_RETURN_SYMBOL); }

// `bytes` in the URL-safe base64 form without padding.
export function base64UrlOf(bytes) {
  return btoa(textOfBytes(bytes)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// The bytes of a URL-safe base64 text (padding optional); null for a text that is none.
export function bytesOfBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
