"""The mistakes in the notation, and in the layering, that show in the text of a source file."""
import re
from dataclasses import dataclass
from pathlib import PurePath

ROUTINE_FOLDERS = ("game", "flow", "resident", "overlays")
NOT_CODE = re.compile(r'//.*|/\*[\s\S]*?\*/|"(?:\\.|[^"\\\n])*"|^[ \t]*#(?:.*\\\n)*.*', re.M)
OPENERS, CLOSERS = "([{", ")]}"


@dataclass
class Vocabulary:
    """The names that some sources declare, by what they stand for."""

    fields: set  # record.name() is a cell
    records: set  # record.name() is a record within it
    places: set  # a cell or a view
    tables: set  # name[i] or record.name()[i] is a cell

    @staticmethod
    def of(texts):
        text = "\n".join(texts)

        def constants(types):
            lists = re.findall(rf"constexpr (?:psx::)?(?:{types})(?:<[^;{{]*>)? (\w+\{{[^;]*);", text)
            return {name for declarators in lists for name in re.findall(r"(\w+)\{", declarators)}

        return Vocabulary(
            set(re.findall(r"\bFIELD\([^,()]+, (\w+),", text)),
            set(re.findall(r"\bNESTED\([^,()]+, (\w+),", text)),
            constants("Cell|Var|Int|Ref|Cursor|Local"),
            constants("Table|LocalTable") | set(re.findall(r"\bTABLE\([^,()]+, (\w+),", text)),
        )

    def __or__(self, other):
        return Vocabulary(*(ours | theirs for ours, theirs in zip(vars(self).values(), vars(other).values())))


def enclosing_opener(code, position):
    depth = 0
    for index in range(position - 1, -1, -1):
        depth += (code[index] in CLOSERS) - (code[index] in OPENERS)
        if depth < 0:
            return index
    return 0


def closer_of(code, opener):
    depth = 0
    for index in range(opener, len(code)):
        depth += (code[index] in OPENERS) - (code[index] in CLOSERS)
        if depth == 0:
            return index
    return len(code)


def outline(code):
    """The code with the inside of all brackets blanked."""
    depth, kept = 0, []
    for character in code:
        depth -= character in CLOSERS
        kept.append(" " if depth > 0 else character)
        depth += character in OPENERS
    return "".join(kept)


def work_above_a_marker(code, _names):
    constant = re.compile(r"(\[\s*\]\s*)?(static )?(constexpr|using|enum|struct|static_assert|STORES)\b")
    for marker in re.finditer(r"\b(ROUTINE|SECTION)\(", code):
        start = enclosing_opener(code, marker.start()) + 1
        for statement in re.finditer(r"[^;\s][^;]*", outline(code[start : marker.start()])):
            if not constant.match(statement[0]):
                yield start + statement.start(), f"only constexpr may stand above {marker[1]}: this runs on every resume"


def auto_holding_a_cell(code, names):
    for match in re.finditer(r"(constexpr )?(?:const )?\bauto&{0,2} (\w+ =[^;]*);", code):
        for declarator in [] if match[1] else outline(match[2]).split(","):
            value = re.sub(r"\s|psx::", "", declarator.partition("=")[2])
            field = re.fullmatch(r"(?:[\w.()\[\]]|->|<\w+>)+(?:->|\.)(\w+)\(\)", value)
            element = re.fullmatch(r"(?:(?:[\w()\[\]]+->)+)?(\w+)(?:\(\))?\[\]", value)
            if (
                (field and field[1] in names.fields and field[1] not in names.records)
                or (element and element[1] in names.tables)
                or re.fullmatch(r"at<[\w<>]+>\(\)", value)
                or value in names.places
            ):
                yield match.start(), "auto keeps the cell, not its value: spell the type"


def unordered_products(code, _names):
    starts = list(re.finditer(r"\bmul\w*\(", code))
    for first, second in zip(starts, starts[1:]):
        end = closer_of(code, first.end() - 1) + 1
        between = code[end : second.start()]
        if end > second.start() or re.search(r"[;{}?]|\s:\s|&&|\|\||[^=!<>]=[^=]|\)\s+[\w+-]{2}|\b(AND|OR)\(", between):
            continue
        if "," not in between or code[enclosing_opener(code, second.start())] == "(":
            yield second.start(), "two products in one expression: their order, and so hi and lo, is the compiler's"


def open_if_in_an_arm(code, _names):
    for arm in re.finditer(r"\b(WHEN|CASE)\(", code):
        if re.compile(r"\s*(if|IF)\b").match(code, closer_of(code, arm.end() - 1) + 1):
            yield arm.start(), f"this {arm[1]} needs braces: its if takes the next arm for its else"


def may_include(path, header):
    top, other = path.parts[0], header.parts[0]
    if top in ("tests", "bench") or len(header.parts) == 1:
        return True
    if top == "host":
        return other == "host" or str(header) in ("runtime/context.h", "runtime/callbacks.h")
    if top == other == "overlays":
        return path.parts[1] == header.parts[1]
    return other in (top, "runtime") or (other == "game" and top != "runtime")


def includes_against_the_layers(path, text):
    for match in re.finditer(r'^#include "(.+)"', text, re.M):
        if not may_include(path, PurePath(match[1])):
            yield match.start(), f"{path.parent}/ may not include {match[1]}"


def faults_in(path, text, shared_names):
    """The line and the message of each fault in the file at `path`, which is relative to the root of the tree."""
    faults = list(includes_against_the_layers(path, text))
    if path.parts[0] in ROUTINE_FOLDERS:
        code = NOT_CODE.sub(lambda match: re.sub(r"[^\n]", " ", match[0]), text)
        names = shared_names | Vocabulary.of([code])
        for check in (work_above_a_marker, auto_holding_a_cell, unordered_products, open_if_in_an_arm):
            faults += check(code, names)
    return sorted({(text.count("\n", 0, position) + 1, message) for position, message in faults})
