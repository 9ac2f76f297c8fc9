.pragma library

// The longest start of text that fits in bytes bytes of UTF-8, whole characters only, so that
// a cut CJK name never ends in half a character.
function fitted(text, bytes) {
    let used = 0;
    let end = 0;
    for (const character of text) {
        const code = character.codePointAt(0);
        const size = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (used + size > bytes)
            break;
        used += size;
        end += character.length;
    }
    return text.substring(0, end);
}
