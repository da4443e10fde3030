#!/usr/bin/env python3
"""Checks the delivered long texts and their catalogue in DATA/.

Every file must be code page 949 with CR LF line ends (the last line too), and may hold only
printable ASCII and KS X 1001 characters: for Hangul only the 2350 syllables of KS X 1001, and no
Hanja. Each listed text must hold 1,000 to 3,000 characters (line ends not counted).

Note: Python's "euc-kr" codec accepts every modern syllable (it writes rare ones as an eight-byte
jamo sequence), so it cannot tell KS X 1001 syllables apart; the byte ranges are checked instead.

Usage: tools/check-data.py [--allow-missing] [DATA folder]
"""
import re
import sys
from pathlib import Path

MIN_CHARS = 1000
MAX_CHARS = 3000
CODE_PATTERN = re.compile(r"^(Kor|Eng)\d\d$")


def char_problem(ch):
    """Returns why ch may not appear in a practice file, or None when it may."""
    if ch == "\t":
        return "tab"
    if " " <= ch <= "~":
        return None
    try:
        code = ch.encode("cp949")
    except UnicodeEncodeError:
        return "not in code page 949"
    if len(code) != 2:
        return "control or single-byte character"
    lead, trail = code
    if not (0xA1 <= lead <= 0xFE and 0xA1 <= trail <= 0xFE):
        return "outside KS X 1001 (extended code page 949 area)"
    if 0xCA <= lead <= 0xFD:
        return "Hanja"
    if "\uac00" <= ch <= "\ud7a3" and not 0xB0 <= lead <= 0xC8:
        return "Hangul syllable outside KS X 1001"
    return None


def read_lines(path, errors):
    """Decodes path and returns its lines without line ends; records problems in errors."""
    raw = path.read_bytes()
    if not raw:
        errors.append(f"{path.name}: empty file")
        return []
    if not raw.endswith(b"\r\n"):
        errors.append(f"{path.name}: last line not ended by CR LF")
    body = raw[:-2] if raw.endswith(b"\r\n") else raw
    lines = []
    for number, line in enumerate(body.split(b"\r\n"), start=1):
        if b"\r" in line or b"\n" in line:
            errors.append(f"{path.name}:{number}: lone CR or LF")
        try:
            text = line.decode("cp949")
        except UnicodeDecodeError as error:
            errors.append(f"{path.name}:{number}: does not decode ({error.reason})")
            continue
        for column, ch in enumerate(text, start=1):
            problem = char_problem(ch)
            if problem:
                errors.append(f"{path.name}:{number}:{column}: {ch!r} {problem}")
        lines.append(text)
    return lines


def main(argv):
    allow_missing = "--allow-missing" in argv
    args = [a for a in argv if a != "--allow-missing"]
    data = Path(args[0]) if args else Path(__file__).resolve().parent.parent / "DATA"
    errors = []
    notes = []

    entries = []
    for number, line in enumerate(read_lines(data / "kvl.lst", errors), start=1):
        fields = line.split(":")
        if len(fields) != 2 or not CODE_PATTERN.match(fields[0]) or not fields[1]:
            errors.append(f"kvl.lst:{number}: not code:title ({line!r})")
            continue
        if fields[1] != fields[1].strip():
            errors.append(f"kvl.lst:{number}: blanks around the title")
        entries.append((fields[0], fields[1]))

    for tag in ("Kor", "Eng"):
        codes = [code for code, _ in entries if code.startswith(tag)]
        expected = [f"{tag}{n:02d}" for n in range(1, len(codes) + 1)]
        if codes != expected:
            errors.append(f"kvl.lst: {tag} codes {codes} are not numbered 01 upwards")
        if len(codes) > 20:
            errors.append(f"kvl.lst: more than 20 {tag} entries")

    for code, title in entries:
        path = data / f"{code}.kvl"
        if not path.exists():
            (notes if allow_missing else errors).append(f"{path.name}: missing")
            continue
        lines = read_lines(path, errors)
        count = sum(len(line) for line in lines)
        if not MIN_CHARS <= count <= MAX_CHARS:
            errors.append(f"{path.name}: {count} characters, outside {MIN_CHARS}-{MAX_CHARS}")
        empty = sum(1 for line in lines if not line.strip())
        print(f"{code}  {count:5d} characters  {len(lines):3d} paragraphs"
              f"{f'  ({empty} empty)' if empty else ''}  {title}")

    for note in notes:
        print("note:", note)
    for error in errors:
        print("error:", error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
