"""Finds the text keys that the game's sources (Classes/) look up and that a language file lacks.

A lookup is getProp, getPropf, getPropInt or getPropNumber on the language file, without a fallback; the same calls
on sys.conf are not, nor those of other tables. A function or lambda whose parameter reaches a lookup as its key is a
lookup too, at that parameter (tr() is one), and so on through any number of them; where the parameter only begins
the key, its literals are prefixes. A key held in a local variable or returned by a function is followed to its literals.
A literal key must be in each language file; the literal that begins a key built at run time (fmt::format("x.{}", n),
"x." + s) must begin some key there. Other keys are known only at run time, and are not checked.
"""
import bisect
import posixpath
import re
from collections import namedtuple
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "Classes"

# Literals and comments, each found by its first character; a quote after a digit separates thousands.
TOKEN = re.compile(r'''R"([^()\\\s]{0,16})\((?s:.*?)\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|//[^\n]*|/\*(?s:.*?)\*/''')
NUMBER_BEFORE = re.compile(r"(?<![\w'])\d[\w']*$")
# One literal as a key: adjacent ones join, and a suffix such as sv is dropped.
LITERAL = re.compile(r'(?:u8|[uUL])?(?:"((?:\\.|[^"\\])*)"|R"([^(]*)\((.*?)\)\2")(?:[A-Za-z_]\w*)?', re.S)
LITERALS = re.compile(rf"(?:\s*{LITERAL.pattern})+\s*", re.S)
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
CALL = re.compile(r"([A-Za-z_][\w:]*)\s*\(")
CONVERSION = re.compile(r"(?:std::)?string(?:_view)?\s*[({]")
AS_TEXT = re.compile(r"(\w+)\s*\.\s*(?:c_str|data)\s*\(\s*\)")
FORMAT = re.compile(r"(?:fmt::)?format\s*\(")
LOOKUP = re.compile(r"(?:\.|->)\s*(getPropf|getPropInt|getPropNumber|getProp)\s*\(")
INCLUDE = re.compile(r'#[ \t]*include[ \t]*"([^"\n]+)"')
SPECIFIER = re.compile(r"\b(?:const|override|final|noexcept|mutable|constexpr)\s*$")
BODY = re.compile(r"\s*(?:(?:const|override|final|noexcept|constexpr)\b\s*)*(?:->[^{;]*)?\{")
ACCESS = re.compile(r"\b(?:public|protected|private)\s*:$")
RETURN = re.compile(r"\breturn\b")
CONTROL = {"if", "for", "while", "switch", "catch"}

# A key that a lookup is given: the file, the line, the literal, and whether it is the whole key or its beginning.
Use = namedtuple("Use", "path line key whole")
# What an expression makes a key of: a "literal", a "name" (a parameter or a variable) or a "call", at an offset.
Form = namedtuple("Form", "kind value whole at")


def blanked(piece):
    """Spaces in place of `piece`, keeping its line breaks."""
    return " " * len(piece) if "\n" not in piece else re.sub(r"[^\n]", " ", piece)


class Source:
    """One file without its comments: `text` keeps the literals and `code` blanks them, both as long as the file."""

    def __init__(self, name, raw):
        self.name = name
        text, code, at = [], [], 0
        token = TOKEN.search(raw)
        while token:
            start, piece = token.start(), token.group()
            if piece[0] == "'" and NUMBER_BEFORE.search(raw, max(0, start - 40), start):
                token = TOKEN.search(raw, start + 1)
                continue
            if piece[0] == "/":
                text += [raw[at:start], blanked(piece)]
                code += [raw[at:start], blanked(piece)]
            else:
                opened = piece.index(piece[-1]) + 1
                text += [raw[at:start], piece]
                code += [raw[at:start], piece[:opened] + blanked(piece[opened:-1]) + piece[-1]]
            at = token.end()
            token = TOKEN.search(raw, at)
        self.text, self.code = "".join(text) + raw[at:], "".join(code) + raw[at:]
        self._blocks = None

    def calls(self, function):
        """Where the parenthesis opens of each call, declaration or definition of `function` here."""
        if function not in self.code:
            return []
        return [match.end() - 1 for match in re.finditer(rf"{function}\s*\(", self.code)
                if not re.match(r"[\w~]", self.code[match.start() - 1:match.start()])]

    def line(self, at):
        return self.code.count("\n", 0, at) + 1

    def blocks(self):
        """Each pair of braces as (open, close), in the order that they open."""
        if self._blocks is None:
            self._blocks, opened = [], []
            for brace in re.finditer(r"[{}]", self.code):
                if brace.group() == "{":
                    opened.append(brace.start())
                elif opened:
                    self._blocks.append((opened.pop(), brace.start()))
            self._blocks.sort()
        return self._blocks

    def around(self, at):
        """The blocks that hold `at`, the innermost first."""
        return [(start, end) for start, end in reversed(self.blocks()) if start < at < end]


def closing(code, at, pair="()"):
    """Where the bracket that opens at `at` closes, or -1."""
    depth = 0
    for bracket in re.compile("[" + re.escape(pair) + "]").finditer(code, at):
        depth += 1 if bracket.group() == pair[0] else -1
        if depth == 0:
            return bracket.start()
    return -1


def opening(code, at, pair="()"):
    """Where the bracket that closes at `at` opens, or -1."""
    depth = 0
    for index in range(at, -1, -1):
        if code[index] in pair:
            depth += 1 if code[index] == pair[1] else -1
            if depth == 0:
                return index
    return -1


def skip_back(code, end, specifiers=True):
    """Where the code before `end` ends, past spaces and, if asked, such words as const and override."""
    while True:
        while end and code[end - 1].isspace():
            end -= 1
        word = specifiers and SPECIFIER.search(code, max(0, end - 12), end)
        if not word:
            return end
        end = word.start()


def top_level(code, start, end, separator, brackets="([{", closers=")]}"):
    """The offsets of each match of `separator` in code[start:end] outside brackets."""
    found, depth = [], 0
    pattern = "[" + re.escape(brackets) + "]|[" + re.escape(closers) + "]|" + separator
    for match in re.finditer(pattern, code[start:end]):
        if match.group() in brackets:
            depth += 1
        elif match.group() in closers:
            depth -= 1
        elif depth == 0:
            found.append(start + match.start())
    return found


def split(code, start, end, separator=",", **brackets):
    """The (start, end) of each piece of code[start:end] between top-level separators."""
    cuts = [start - 1, *top_level(code, start, end, separator, **brackets), end]
    return list(zip((cut + 1 for cut in cuts), cuts[1:]))


def arguments(code, open_at):
    """The (start, end) of each argument of the call whose parenthesis opens at `open_at`."""
    close = closing(code, open_at)
    if close < 0 or not code[open_at + 1:close].strip():
        return []
    return split(code, open_at + 1, close)


def expression_end(code, start):
    """Where the expression that starts at `start` ends: at a top-level semicolon or comma, or a closing bracket."""
    depth = 0
    for match in re.compile(r"[(\[{]|[)\]};,]").finditer(code, start):
        if match.group() in "([{":
            depth += 1
        elif depth == 0 or match.group() == ";":
            return match.start()
        elif match.group() in ")]}":
            depth -= 1
    return len(code)


def inside(code, start, end, opener):
    """The (start, end) inside the brackets of code[start:end] when it is `opener` (a regex ending in a bracket)
    and all that this bracket holds, else None."""
    opened = opener.match(code, start, end)
    if not opened or closing(code, opened.end() - 1, "()" if code[opened.end() - 1] == "(" else "{}") != end - 1:
        return None
    return opened.end(), end - 1


def literal(text):
    """The string that a run of adjacent literals makes, or None."""
    if not LITERALS.fullmatch(text):
        return None
    return "".join(plain + raw for plain, _, raw in LITERAL.findall(text))


def forms(source, start, end):
    """What the expression at source[start:end] makes a key of: each branch of a ternary, the literal or name that
    begins a key put together from pieces, a literal, a name or a call."""
    text, code = source.text, source.code
    while start < end and code[start].isspace():
        start += 1
    end = skip_back(code, end, False)
    while start < end and code[start] == "(" and closing(code, start) == end - 1:
        start, end = start + 1, end - 1
    questions = top_level(code, start, end, r"\?")
    if questions:
        depth = 0
        for at in top_level(code, start, end, r"::|\?|:"):
            if at <= questions[0] or code[at:at + 2] == "::":
                continue
            depth += 1 if code[at] == "?" else -1
            if depth < 0:
                return forms(source, questions[0] + 1, at) + forms(source, at + 1, end)
        return []
    key = literal(text[start:end])
    if key is not None:
        return [Form("literal", key, True, start)]
    pieces = split(code, start, end, r"(?<![+=])\+(?![+=])")
    if len(pieces) > 1:
        return [form._replace(whole=False) for form in forms(source, *pieces[0])]
    converted = inside(code, start, end, CONVERSION)
    if converted:
        return forms(source, *converted)
    as_text = AS_TEXT.fullmatch(code, start, end)
    if as_text:
        return forms(source, as_text.start(1), as_text.end(1))
    formatted = inside(code, start, end, FORMAT)
    if formatted:
        parts = split(code, *formatted)
        pattern = literal(text[slice(*parts[0])])
        if pattern is None or "{" not in pattern:
            return [] if pattern is None else [Form("literal", pattern, True, parts[0][0])]
        if pattern.startswith("{}") and len(parts) > 1:
            return [form._replace(whole=False) for form in forms(source, *parts[1])]
        return [Form("literal", pattern.split("{")[0], False, parts[0][0])]
    if IDENTIFIER.fullmatch(code, start, end):
        return [Form("name", code[start:end], True, start)]
    called = CALL.match(code, start, end)
    if called and closing(code, called.end() - 1) == end - 1:
        return [Form("call", called.group(1).split("::")[-1], True, start)]
    return []


def declares(code, start, end, name):
    """Where in the parameter list code[start:end] `name` is declared, or None."""
    for index, (a, b) in enumerate(split(code, start, end, brackets="([{<", closers=")]}>")):
        words = IDENTIFIER.findall(code[a:b].split("=")[0])
        if len(words) > 1 and words[-1] == name:
            return index
    return None


def signature(code, brace):
    """The parameter list of the function, lambda or statement whose block opens at `brace`, as (open, close, the
    name before it), or None."""
    end = skip_back(code, brace)
    arrow = code.rfind("->", max(0, end - 120), end)
    if arrow > code.rfind(")", 0, end):
        end = skip_back(code, arrow)
    while end and code[end - 1] in ")}":
        start = opening(code, end - 1, "()" if code[end - 1] == ")" else "{}")
        named = skip_back(code, start, False)
        word = re.search(r"[\w:~]*$", code[max(0, named - 80):named]).group()
        before = skip_back(code, named - len(word), False)
        joint = code[before - 1] if before else ""
        if word and (joint == "," or joint == ":" and code[before - 2] != ":" and not ACCESS.search(
                code, max(0, before - 12), before)):
            end = skip_back(code, before - 1)  # an item of a constructor's initialiser list
            continue
        if code[end - 1] == "}" or start < 0:
            return None
        return start, end - 1, word
    return None


def runs_apart(code, brace):
    """Whether the block that opens at `brace` is the body of a function or a lambda."""
    found = signature(code, brace)
    return found[2] not in CONTROL if found else code[skip_back(code, brace) - 1:brace].startswith("]")


def enclosing(source, at, name):
    """The function or lambda that has the parameter `name` used at `at`, as (its name, the parameter's position,
    its qualified name or "lambda"), or None."""
    code = source.code
    for open_at, _ in source.around(at):
        found = signature(code, open_at)
        if not found:
            continue
        start, close, word = found
        index = None if word in CONTROL else declares(code, start + 1, close, name)
        if index is None:
            continue  # a statement's block, or a lambda that captures it
        if word:
            return word.split("::")[-1], index, word
        captures = skip_back(code, start, False) - 1
        lambda_at = opening(code, captures, "[]")
        bound = code[captures] == "]" and re.search(r"(\w+)\s*=\s*$", code[max(0, lambda_at - 200):lambda_at])
        return (bound.group(1), index, "lambda") if bound else None
    return None


def assignments(source, at, name):
    """The (start, end) of each expression that the variable `name` seen at `at` is set to: before it in the function
    that holds it, or outside any function."""
    code = source.code
    body = next((start for start, _ in source.around(at) if runs_apart(code, start)), 0)
    found = []
    for match in re.compile(rf"(?<![\w.>]){name}\s*=(?!=)").finditer(code, 0, at):
        if match.start() > body or not source.around(match.start()):
            found.append((match.end(), expression_end(code, match.end())))
    return found


def returns(source, name):
    """The (start, end) of each expression that the function `name`, as defined in `source`, returns."""
    code, found = source.code, []
    for open_at in source.calls(name):
        body = BODY.match(code, closing(code, open_at) + 1)
        named = skip_back(code, open_at, False) - len(name)
        if not body or code[skip_back(code, named, False) - 1:named][:1] in ("=", "(", ","):
            continue  # a call
        start, end = body.end() - 1, closing(code, body.end() - 1, "{}")
        for statement in RETURN.finditer(code, start, end):
            if not any(runs_apart(code, block) for block, _ in source.around(statement.start()) if block > start):
                found.append((statement.end(), expression_end(code, statement.end())))
    return found


class Sources(dict):
    """The sources under `root` by name, each stripped when it is first asked for; `raw` holds them as read."""

    def __init__(self, root):
        super().__init__()
        self.raw = {path.relative_to(root).as_posix(): path.read_text(encoding="utf-8", errors="replace")
                    for path in sorted(root.rglob("*")) if path.suffix in (".cpp", ".h")}

    def __missing__(self, name):
        self[name] = Source(name, self.raw[name])
        return self[name]


class Scanner:
    """The game's sources, read once."""

    def __init__(self, root=SOURCES):
        self.sources = Sources(root)
        self.raw = self.sources.raw
        self._included, self._reach, self._includers = {}, {}, None

    def included(self, name):
        """The files that `name` includes directly."""
        if name not in self._included:
            self._included[name] = []
            for include in INCLUDE.findall(self.raw[name]):
                if include not in self.raw:
                    include = posixpath.normpath(posixpath.join(posixpath.dirname(name), include))
                if include in self.raw:
                    self._included[name].append(include)
        return self._included[name]

    def reach(self, name):
        """The files that `name` includes, directly or not, and itself."""
        if name not in self._reach:
            self._reach[name] = {name}
            for header in self.included(name):
                self._reach[name] |= self.reach(header)
        return self._reach[name]

    def includers(self, header):
        """The files that include `header`, directly or not, and itself."""
        if self._includers is None:
            self._includers = {name: set() for name in self.raw}
            for name in self.raw:
                for reached in self.reach(name):
                    self._includers[reached].add(name)
        return self._includers[header]

    def mentions(self, name, function):
        """Whether `function` is called, declared or defined in `name`."""
        return function in self.raw[name] and bool(self.sources[name].calls(function))

    def scope(self, name, function, qualified):
        """The files that may call `function`, defined in `name`: that file, and those that include the header that
        declares it, which is `name` itself, the header of the same name or the header of the class that owns it."""
        if qualified == "lambda":
            return {name}
        owner = qualified.split("::")[-2] if "::" in qualified else None
        headers = {name} if name.endswith(".h") else set()
        for header in self.included(name):
            same_name = Path(header).stem == Path(name).stem
            owned = owner and re.search(rf"\b(?:class|struct|namespace)\s+{owner}\b", self.raw[header])
            if (same_name or owned) and self.mentions(header, function):
                headers.add(header)
        return {name}.union(*(self.includers(header) for header in headers))

    def definitions(self, name, function):
        """The files where `function`, called in `name`, may be defined: that file, the headers that it includes which
        declare `function`, the headers of derived classes that declare it too, and the sources of these headers."""
        declaring = [header for header in self.raw if header.endswith(".h") and self.mentions(header, function)]
        headers = set(declaring) & self.reach(name)
        headers |= {header for header in declaring if self.reach(header) & headers}
        cpps = [header[:-2] + ".cpp" for header in sorted(headers) if header[:-2] + ".cpp" in self.raw]
        return dict.fromkeys([name, *sorted(headers), *cpps])

    def uses(self):
        """Every key that the sources give a lookup as a literal, whole or as its beginning."""
        found, helpers, seen = set(), [], set()

        def take(source, start, end, whole):
            """Follows the expression at source[start:end], which a lookup takes as its key."""
            if (source.name, start) in seen:
                return
            seen.add((source.name, start))
            for form in forms(source, start, end):
                whole_key = whole and form.whole
                if form.kind == "literal":
                    if form.value:
                        found.add(Use(source.name, source.line(form.at), form.value, whole_key))
                elif form.kind == "call":
                    for name in self.definitions(source.name, form.value):
                        for expression in returns(self.sources[name], form.value):
                            take(self.sources[name], *expression, whole_key)
                elif helper := enclosing(source, form.at, form.value):
                    function, index, qualified = helper
                    helper = (function, index, whole_key, frozenset(self.scope(source.name, function, qualified)))
                    if helper not in helpers:
                        helpers.append(helper)
                else:
                    for expression in assignments(source, form.at, form.value):
                        take(source, *expression, whole_key)

        for source in (self.sources[name] for name, text in self.raw.items() if "getProp" in text):
            for call in LOOKUP.finditer(source.code):
                given = arguments(source.code, call.end() - 1)
                fallback = call.group(1) != "getPropf" and len(given) > 1
                if given and not fallback and self.receiver(source, call.start()) == "language":
                    take(source, *given[0], True)
        for function, index, whole, scope in helpers:  # grows as helpers are found
            for source in (self.sources[name] for name in sorted(scope) if function in self.raw[name]):
                for open_at in source.calls(function):
                    given = arguments(source.code, open_at)
                    if index < len(given):
                        take(source, *given[index], whole)
        return found

    def receiver(self, source, at):
        """Which file the lookup whose dot or arrow is at `at` reads: "language", "sys" or None."""
        code, start = source.code, at
        while True:
            end = skip_back(code, start, False)
            if end and code[end - 1] == ")":
                end = opening(code, end - 1)
            word = re.search(r"\w*$", code[max(0, end - 80):end]).group()
            start = skip_back(code, end - len(word), False)
            if code[start - 2:start] in ("->", "::"):
                start -= 2
            elif code[start - 1:start] == ".":
                start -= 1
            else:
                start = end - len(word)
                break
        return self.conf(source, start, at)

    def conf(self, source, start, end):
        """Which file the expression at source[start:end] stands for, following a variable to what it is set to."""
        expression = source.text[start:end]
        if "m_sysConf" in expression or re.search(r'getInstance\s*\(\s*"sys\.conf"', expression):
            return "sys"
        if re.search(r"Conf\s*::\s*language\s*\(|m_langConf|loadLanguage\s*\(", expression):
            return "language"
        name = expression.strip().lstrip("*").strip()
        if IDENTIFIER.fullmatch(name):
            kinds = {self.conf(source, *expression) for expression in assignments(source, start, name)}
            return kinds.pop() if len(kinds) == 1 else None
        return None


def begins_some(keys, prefix):
    """Whether a key of the sorted `keys` begins with `prefix`."""
    at = bisect.bisect_left(keys, prefix)
    return at < len(keys) and keys[at].startswith(prefix)


def missing_keys(languages, root=SOURCES):
    """A line for each key that the sources use and a language file lacks. `languages` maps each file's name to its
    entries."""
    ordered = {name: sorted(entries) for name, entries in languages.items()}
    lines = []
    for use in sorted(Scanner(root).uses()):
        lacking = [name for name, keys in ordered.items()
                   if not (use.key in languages[name] if use.whole else begins_some(keys, use.key))]
        if lacking:
            what = use.key if use.whole else f"a key that begins with {use.key}"
            verb = "lack" if len(lacking) > 1 else "lacks"
            lines.append(f"{root.name}/{use.path}:{use.line}: {' and '.join(lacking)} {verb} {what}")
    return lines
