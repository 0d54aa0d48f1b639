"""The mistakes in the notation, and in the layering, that show in the text of a source file."""
import bisect
import collections
import functools
import os
import re
from dataclasses import dataclass, replace
from pathlib import PurePath

ROUTINE_FOLDERS = ("game", "flow", "resident", "overlays")
NOT_CODE = re.compile(r'//.*|/\*[\s\S]*?\*/|"(?:\\.|[^"\\\n])*"|^[ \t]*#(?:.*\\\n)*.*', re.M)
OPENERS, CLOSERS = "([{", ")]}"


@functools.lru_cache(maxsize=None)
def code_of(text):
    """The text with its comments, strings and preprocessor lines blanked, its lines kept."""
    return NOT_CODE.sub(lambda match: re.sub(r"[^\n]", " ", match[0]), text)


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
            set(re.findall(r"\bFIELD\([^,()]+,\s*(\w+),", text)),
            set(re.findall(r"\bNESTED\([^,()]+,\s*(\w+),", text)),
            constants("Cell|Var|Int|Ref|Cursor|Local"),
            constants("Table|LocalTable") | set(re.findall(r"\bTABLE\([^,()]+,\s*(\w+),", text)),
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


MARKER = re.compile(r"\b(ROUTINE|SECTION|BLOCK|JOIN|CASE|PASS|AND|OR|AT|CALL|RUN)\(")
ADDRESS, COUNT = re.compile(r"0x[0-9A-Fa-f]{8}"), re.compile(r"\d+")


def arguments(code, opener):
    """The arguments of the call whose parenthesis opens at `opener`, split at its own commas."""
    parts, depth, start = [], 0, opener + 1
    for index in range(opener + 1, closer_of(code, opener) + 1):
        depth += (code[index] in OPENERS) - (code[index] in CLOSERS)
        if depth < 0 or (depth == 0 and code[index] == ","):
            parts.append(code[start:index].strip())
            start = index + 1
    return parts


def markers_of(code):
    """The blocks whose marker gives an address and a count, as (first, end, position, kind), a section run with no
    end; and the extent of each routine and section."""
    blocks, scopes = [], []  # (first, end or None for a section run, position); (opener, closer) of each routine
    named = dict(re.findall(r"\b(\w+)\s*(?:=\s*|\{)(0x[0-9A-Fa-f]{8})\b", code))
    for marker in MARKER.finditer(code):
        kind, opener = marker[1], marker.end() - 1
        given = arguments(code, opener)
        if kind in ("ROUTINE", "SECTION"):
            brace = code.find("{", closer_of(code, opener))
            if brace >= 0:
                scopes.append((marker.start(), closer_of(code, brace)))
        if kind == "CALL":
            given = given[1:]
        if kind == "SECTION" or len(given) < 2:
            continue
        given[0] = named.get(given[0], given[0])
        if not ADDRESS.fullmatch(given[0]):
            blocks.append((None, None, marker.start(), kind))  # a copy's marker, placed by its caller
            continue
        first = int(given[0], 16)
        if kind == "RUN":
            blocks.append((first, None, marker.start(), kind))
        elif COUNT.fullmatch(given[1]):
            blocks.append((first, first + 4 * int(given[1]), marker.start(), kind))
    return blocks, scopes


def block_before(blocks, scopes, address, position):
    """The markers of the block that lies just below `address` in the routine or section around `position`."""
    within = [scope for scope in scopes if scope[0] <= position <= scope[1]]
    if not within:
        return []
    opener, closer = min(within, key=lambda scope: scope[1] - scope[0])
    inside = [block for block in blocks if opener <= block[2] <= closer]
    if any(block[0] is None for block in inside):
        return []
    before = [block for block in inside if block[0] < address]
    nearest = max((block[0] for block in before), default=None)
    return [block for block in before if block[0] == nearest]


def join_short_of_its_block(code, _names):
    """A JOIN is run into from the block before it in memory, and so lies where that block ends; where it doesn't, the
    runtime takes it for a block that is branched to, and the instructions between are charged to neither."""
    blocks, scopes = markers_of(code)
    for first, _, position, kind in blocks:
        if kind != "JOIN" or first is None:
            continue
        ends = {block[1] for block in block_before(blocks, scopes, first, position)}
        if ends and None not in ends and first not in ends:
            end = min(ends, key=lambda end: abs(end - first))
            yield position, (
                f"the block before this JOIN ends at {end:08X}: mend its count, or make this a BLOCK if a branch leads here"
            )


# A conditional goto as a whole statement, with the labels and the whitespace that may follow it.
TEST_THEN = re.compile(r"\bif\s*\(")
# A test of a section's verdict: native, for the section's ways out are its own blocks, and its last block may run
# straight into what follows.
VERDICT_TEST = re.compile(r"\(\s*!?\s*(passed|verdict)\(\)\s*\)")


def join_after_a_test(code, _names):
    """A block that follows a test which falls through into it starts right after a conditional branch, and so is a
    BLOCK: as a JOIN it loses the interrupt check that the runtime makes there."""
    for marker in re.finditer(r"\bJOIN\(", code):
        before = code[: marker.start()].rstrip()
        while True:  # labels between the test and the marker change nothing
            label = re.search(r"(?<![:\w])\w+\s*:$", before)
            if not label or before.endswith("::"):
                break
            before = before[: label.start()].rstrip()
        if not before.endswith(";"):
            continue
        start = max(before.rfind(";", 0, len(before) - 1), before.rfind("{"), before.rfind("}")) + 1
        statement = before[start:].strip()
        test = TEST_THEN.match(statement)
        if test and VERDICT_TEST.fullmatch(statement[test.end() - 1 : closer_of(statement, test.end() - 1) + 1]):
            continue
        if test and re.fullmatch(r"goto\s+\w+\s*;", statement[closer_of(statement, test.end() - 1) + 1 :].strip()):
            yield marker.start(), "this JOIN follows a test that falls through into it: make it a BLOCK"


# What may stand between a block's marker and its call for the block to run straight into the call: no test, loop or
# helper, whose branches could let the count stop short, and nothing that leaves.
BRANCHING = re.compile(r"\b(if|IF|for|while|switch|SELECT|WHEN|CASE|else|goto|return|RUN|PASS)\b|\?|&&|\|\|")
PLAIN_CALLS = {"s8", "u8", "s16", "u16", "s32", "u32", "word", "open", "Int", "CALL", "sizeof"}


def call_short_of_its_block(code, _names):
    """A block that runs straight into a call ends at the call's return address: the call and its delay slot are
    its last two instructions."""
    blocks, scopes = markers_of(code)
    for call in re.finditer(r"\bCALL\(", code):
        given = arguments(code, call.end() - 1)
        if len(given) < 2 or not ADDRESS.fullmatch(given[1]):
            continue
        back = int(given[1], 16)
        before = block_before(blocks, scopes, back, call.start())
        if not before or any(block[1] is None for block in before) or back in {block[1] for block in before}:
            continue
        mark = max(block[2] for block in before)
        if mark >= call.start() or enclosing_opener(code, mark) != enclosing_opener(code, call.start()):
            continue
        between = code[code.find(";", mark) + 1 : call.start()] + given[0]
        helpers = {name for name in re.findall(r"(?<![.>\w])([A-Za-z_]\w*)\s*\(", between)} - PLAIN_CALLS
        if BRANCHING.search(between) or len(helpers) > 1:
            continue
        end = min(block[1] for block in before)
        if end < back:
            yield call.start(), f"the block of this call ends at {end:08X}, short of its return address"


# A statement whose marker starts a block; a label that stands right after one is inside that block.
MARKING = re.compile(r"(CALL|BLOCK|JOIN|RUN|PASS|CASE|ROUTINE|SECTION)\s*\(")
# What a label may lead to without work of its own before a block's marker or a goto: a register set, which the
# jumping block holds in its delay slot, or a test of a section's verdict.
NO_WORK = re.compile(
    r"\s*(?:\w+\s*=\s*[\w\s+\-*&|^~<>]*;\s*|if\s*\(\s*(?:verdict\(\)\s*[=!]=\s*\w+|!?\s*passed\(\))\s*\)\s*goto\s+\w+\s*;\s*"
    r"|\w+\s*:(?!:)\s*|[{}]\s*|END_JUMP\w*\s*)*(?:(?:BLOCK|JOIN|RUN)\s*\(|goto\s+\w+\s*;|$)"
)
LABEL_COLON = re.compile(r"(?<![:\w])(\w+)\s*:(?!:)")
# Register sets that run on into a marker without a goto: they are the work of a block of their own, which a jump
# reaches at its start where that block is a call's return point or the head of a case.
SETS_INTO_A_MARKER = re.compile(
    r"\s*(?:\w+\s*:(?!:)\s*|[{}]\s*|END_JUMP\w*\s*)*(?:\w+\s*=\s*[\w\s+\-*&|^~<>]*;\s*)+"
    r"(?:\w+\s*=\s*[\w\s+\-*&|^~<>]*;\s*|\w+\s*:(?!:)\s*|[{}]\s*|END_JUMP\w*\s*)*(?:(?:BLOCK|JOIN|RUN)\s*\(|$)"
)
RUN_OF = re.compile(r"\s*(?:\w+\s*:(?!:)\s*|[{}]\s*)*RUN\s*\(")


def statement_before(code, end):
    """The start of the statement that ends just before `end` (at a `;`), its brackets whole."""
    depth = 0
    for index in range(end - 2, -1, -1):
        if depth == 0 and code[index] in ";{}":
            return index + 1
        depth += (code[index] in CLOSERS) - (code[index] in OPENERS)
    return 0


def without_labels_before(code, end):
    """`end`, moved back over whitespace and the labels that stand before it."""
    while True:
        end = len(code[:end].rstrip())
        label = re.search(r"(?<![:\w])\w+\s*:$", code[:end])
        if not label or code[:end].endswith("::"):
            return end
        end = label.start()


def marker_that_ends_before(code, end):
    """The marker statement that the code at `end` lies right behind, on the path that runs into it: a CALL with a
    count, a BLOCK, JOIN, RUN or PASS, or the last statement of a braced statement or arm that ends so."""
    end = without_labels_before(code, end)
    if end and code[end - 1] == "}":
        opener = enclosing_opener(code, end - 1)
        inner = without_labels_before(code, end - 1)
        if inner <= opener + 1:  # an empty block, or only labels
            return marker_that_ends_before(code, opener)
        return marker_that_ends_before(code, end - 1)
    if end and code[end - 1] == "{":
        start = statement_before(code, end - 1)
        head = code[start : end - 1].strip()
        jump = re.match(r"JUMP\w*\s*\(", head)
        if jump:  # the first case stands right behind the jump's word
            head = head[closer_of(head, jump.end() - 1) + 1 :].strip()
        marker = MARKING.match(head)
        if marker and marker[1] in ("ROUTINE", "CASE", "SECTION"):
            return start + len(code[start:end]) - len(code[start:end].lstrip()), marker[1]
        return None
    if not end or code[end - 1] != ";":
        return None
    start = statement_before(code, end)
    while (label := re.match(r"\s*\w+\s*:(?!:)", code[start:end])) and not MARKING.match(code[start:end].lstrip()):
        start += label.end()
    statement = code[start:end].strip()
    marker = MARKING.match(statement)
    if not marker or marker[1] in ("ROUTINE", "CASE", "SECTION"):
        return None
    if marker[1] == "CALL" and len(arguments(statement, marker.end() - 1)) < 3:
        return None  # its block is marked further on
    return start + len(code[start:end]) - len(code[start:end].lstrip()), marker[1]


def after_a_leave(code, position):
    """True where the statement before `position` always leaves: a return, or a CALL whose block is marked further
    on, after which only a resume goes on, at that marker."""
    end = len(code[:position].rstrip())
    if not end or code[end - 1] != ";":
        return False
    statement = code[statement_before(code, end) : end].strip()
    call = re.match(r"CALL\s*\(", statement)
    return statement.startswith("return") or bool(call and len(arguments(statement, call.end() - 1)) == 2)


def section_opens_with_work(code, run):
    """True where the section that the RUN at `run` runs is defined in this code and has work above its first marker,
    which runs in the block of whoever comes to the RUN."""
    given = arguments(code, code.index("(", run))
    name = re.match(r"\s*(?:\w+::)*(\w+)\s*\(", given[-1]) if len(given) == 3 else None
    definition = name and re.search(rf"\b{name[1]}\s*\([^;{{}}]*\)\s*{{", code)
    if not definition:
        return False
    section = re.compile(r"SECTION\s*\(").search(code, definition.end())
    if not section:
        return False
    brace = code.find("{", closer_of(code, section.end() - 1))
    top = re.match(r"\s*(?:constexpr[^;]*;\s*)*", code[brace + 1 :])
    return not re.match(r"\s*(?:BLOCK|JOIN)\s*\(", code[brace + 1 + top.end() :])


def jump_past_a_marker(code, _names):
    """A label that a goto reaches, where the block that it starts is marked only on the path that runs into it: the
    jumping path then runs that block's work uncharged, and its stores take the marks of the block that it came from.
    Put the label before a marker that both paths run, a CALL's back block marked after it."""
    _, scopes = markers_of(code)
    for scope in scopes:
        body = code[scope[0] : scope[1]]
        targets = {jump[1] for jump in re.finditer(r"\bgoto\s+(\w+)\s*;", body) if not after_a_leave(body, jump.start())}
        for label in LABEL_COLON.finditer(body):
            if label[1] not in targets or label[1] in ("default", "public", "private", "protected"):
                continue
            position, after = scope[0] + label.start(), scope[0] + label.end()
            found = marker_that_ends_before(code, position)
            if NO_WORK.match(code, after):
                # Sets that a jumping block holds in its delay slot, or a marker, stand here; but not the work of a
                # call's back block or of a case's head, nor the top of a section that has work above its marker.
                run = RUN_OF.match(code, after)
                if run and section_opens_with_work(code, run.end() - 4):
                    pass
                elif not (found and found[1] in ("CALL", "CASE", "ROUTINE", "SECTION")) or not SETS_INTO_A_MARKER.match(
                    code, after
                ):
                    continue
            if found:
                yield position, (
                    f"a goto reaches {label[1]} past the {found[1]} before it, which only the path that runs into it"
                    " marks: put the label before a marker that both run"
                )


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


# A comment speaks as the code's own developer would: of what the routines do, never of the documents they were read
# from ("stage B's texts: ...", "where the texts give it no role").
COMMENT = re.compile(r"//.*|/\*[\s\S]*?\*/")
SPEAKS_OF_THE_TEXTS = re.compile(
    r"(?:\w(?:'s|s')|\b(?:the|its|their|whose|each|most|other|these|those|no|a|one)) texts?\b"
    r"(?= *(?:[:;)]|$| (?:gives?|calls?|names?|says?|reads?|counts?|lists?|uses?|treats?|that|which|whose)\b))",
    re.M,
)


def comments_speaking_of_the_texts(text):
    for comment in COMMENT.finditer(text):
        for match in SPEAKS_OF_THE_TEXTS.finditer(comment[0]):
            yield comment.start() + match.start(), "a comment speaks of the texts: say what the code does or knows"


def faults_in(path, text, shared_names):
    """The line and the message of each fault in the file at `path`, which is relative to the root of the tree."""
    faults = list(includes_against_the_layers(path, text)) + list(comments_speaking_of_the_texts(text))
    if path.parts[0] in ROUTINE_FOLDERS:
        code = code_of(text)
        names = shared_names | Vocabulary.of([code])
        for check in (
            work_above_a_marker,
            auto_holding_a_cell,
            unordered_products,
            open_if_in_an_arm,
            join_short_of_its_block,
            join_after_a_test,
            call_short_of_its_block,
            jump_past_a_marker,
        ):
            faults += check(code, names)
    return sorted({(text.count("\n", 0, position) + 1, message) for position, message in faults})


# ---- one name for each guest address and each record offset ----

ADDRESS_TYPES = "Cell|Table|Ptr|Array|Routine|FrameTable"
GLOBAL_LIST = re.compile(rf"\bconstexpr (?:psx::)?({ADDRESS_TYPES})\b(?:<[^;{{=]*>)?\s+(\w+\s*(?:\{{|=)[^;]*);")
AT_ADDRESS = re.compile(r"(?:^|,)\s*(\w+)\s*(?:\{\s*|=\s*)(0x[0-9A-Fa-f]{8})\b(?!\s*[-+*|&<>])")
# A global made from another's name. That is a second name, but for a view made from the address, which reads a record,
# or the record that a pointer cell points at, through a layout of its own; and for a routine's, which gives a resident
# routine its telling name.
STAGE_NAMESPACE = re.compile(r"\bnamespace stage_([a-z])\s*\{")
# A body's line: the overlay, the address and the routine that stands there, whose name is the address's too.
# A body may stand for several routines of one overlay, told apart by their template or call arguments (a triangle and
# a quad list drawn by one loop, the calls of the BIOS): its name is then the family's, and each address keeps the
# name that its callers give it. One body given the same at several addresses is one routine's copies.
BODY_LINE = re.compile(r"\bBODY\(\s*(\w+)\s*,\s*func_([0-9A-F]{8})\s*,\s*(?:\w+\s*::\s*)*(\w+)\s*(<[^;()]*>)?\s*\(")
FROM_NAME = re.compile(
    r"(?:^|,)\s*(\w+)\s*(?:\{\s*|=\s*)(?:at<[^;()]*>\(\s*)?([A-Za-z_]\w*)(\.address)?\s*\)?\s*(?=\}|,|$)"
)
RECORD = re.compile(r"\bstruct (\w+)\s*(?:final\s*)?:\s*(?:public\s+)?((?:\w+::)*\w+)\s*\{")
RECORD_ALIAS = re.compile(r"\busing (\w+)\s*=\s*((?:\w+::)*\w+)\s*;")
# A member as it stands, on one line or spread by the formatter over several.
MEMBER = re.compile(r"\b(FIELD|TABLE|NESTED|ARRAY)\(((?:[^,()]|\([^()]*\))+),\s*(\w+),\s*(0x[0-9A-Fa-f]+|\d+)\s*[,)]")
WIDTHS = {"u8": 1, "s8": 1, "bool": 1, "u16": 2, "s16": 2, "u32": 4, "s32": 4, "Address": 4, "Routine": 4}
# The records that every kind of actor, part, vector or packet derives its own from, naming the fields that it gives a
# meaning: a vector's spare half, a packet's words after the tag.
COMMON_VIEWS = ("game/actor.h", "game/part.h", "game/vector.h", "game/packets.h")


@dataclass(frozen=True)
class Declaration:
    path: PurePath
    line: int
    name: str
    commented: bool  # a comment stands on its line
    comment_above: bool  # the line above it is a comment alone
    context: frozenset = None  # for a body's name: the words that its namespaces and its folder give it
    stands_for: str = None  # for a twin's own name, given on its BODY line: the body's name
    routine: bool = False  # a routine's declaration, or a body
    last_line: int = None  # where the formatter spreads it over several lines, the last of them


def address_space(path, name, address):
    """Resident addresses, the scratchpad and game/'s globals are one space for everyone; an address of the overlay
    region is unique only within one overlay image: a name that says its stage, or a stage's own folder of game/, is
    that stage's, else the folder's.
    The scratchpad's work space below 0x1F8000A0 has a name for each use, and so no space."""
    if 0x1F800000 <= address < 0x1F8000A0:
        return None
    if not 0x80100000 <= address < 0x80200000:
        return "shared"
    stage = re.match(r"stage_([a-z])_", name) or re.match(r"(?:overlays/stage-|game/stage[-_])([a-z])[-_/]", f"{path}/")
    if stage:
        return f"stage-{stage[1]}"
    return "/".join(path.parts[:2]) if path.parts[0] == "overlays" or len(path.parts) > 2 else path.parts[0]


def shape(macro, kind, enums):
    """What a member is beside its offset: a cell of some width, or a row or a record of some type. A word and its
    first half, or a record and its first field, are different things at one offset."""
    kind = re.sub(r"\s|psx::", "", kind)
    if macro != "FIELD":
        return f"{macro}({kind})"
    kind = enums.get(kind, kind)
    return WIDTHS.get(kind, 4 if kind.startswith(("Ptr<", "Cell<")) else kind)


def declarations_in(path, text, enums):
    """The globals declared at an address, with (space, address); those made from another's name, with that name;
    and the records, with their base and their members by (offset, shape)."""
    code = code_of(text)
    lines = text.split("\n")

    def declaration(position, name, end=None):
        line = code.count("\n", 0, position)
        last = line if end is None else code.count("\n", 0, end)
        above = line > 0 and lines[line - 1].lstrip().startswith(("//", "/*", "*"))
        commented = any("//" in lines[spread] for spread in range(line, last + 1))
        return Declaration(path, line + 1, name, commented, above, last_line=last + 1)

    stages = [(opener.end(), closer_of(code, opener.end() - 1), opener[1]) for opener in STAGE_NAMESPACE.finditer(code)]

    def stage_of(position, name):  # a stage's namespace in a shared header gives its names that stage's space
        inside = [stage for start, end, stage in stages if start <= position <= end]
        return f"stage_{inside[-1]}_{name}" if inside else name

    globals_ = []
    for match in GLOBAL_LIST.finditer(code):
        for declarator in AT_ADDRESS.finditer(match[2]):
            address = int(declarator[2], 16)
            space = address_space(path, stage_of(match.start(), declarator[1]), address)
            if space:
                item = declaration(match.start(2) + declarator.start(1), declarator[1])
                globals_.append(((space, address), replace(item, routine=match[1] == "Routine")))
        for declarator in FROM_NAME.finditer(match[2]):
            view = declarator[3] and (match[1] in ("Ptr", "Array") or "Ptr<" in code[match.start() : match.start(2)])
            if match[1] != "Routine" and not view:
                globals_.append((declarator[2], declaration(match.start(2) + declarator.start(1), declarator[1])))
    bodies = list(BODY_LINE.finditer(code))
    given = [re.sub(r"\s+", "", f"{body[4] or ''}{arguments(code, body.end() - 1)}") for body in bodies]
    families = collections.defaultdict(set)  # a body that stands for several routines, told apart by what it is given
    for body, what in zip(bodies, given):
        families[body[1], body[3]].add(what)
    for body in bodies:
        if len(families[body[1], body[3]]) > 1:
            continue
        address = int(body[2], 16)
        overlay = f"{body[1]}_" if re.fullmatch(r"stage_[a-z]", body[1]) else body[3]
        qualified = code[body.start() : body.start(3)].split(",")[-1]
        context = frozenset(re.split(r"[\W_]+", f"{qualified} {path.parent.name}")) - {""}
        item = declaration(body.start(3), body[3])
        space = address_space(path, overlay, address)
        globals_.append(((space, address), replace(item, context=context, routine=True)))
        first, last = code.count("\n", 0, body.start()), code.count("\n", 0, code.find(";", body.start()))
        own_name = TWIN_NAME.search("\n".join(lines[first : last + 1]))
        if own_name and space != address_space(path, "", address) and own_name[1].lower() == space[-1]:
            globals_.append(((space, address), replace(item, name=own_name[2], stands_for=body[3])))
    records = []
    for match in RECORD.finditer(code):
        body = code[match.end() : closer_of(code, match.end() - 1)]
        inner = [(record.start(), closer_of(body, record.end() - 1)) for record in RECORD.finditer(body)]
        members = [
            (
                (int(member[4], 0), shape(member[1], member[2], enums)),
                declaration(match.end() + member.start(3), member[3], match.end() + member.end()),
            )
            for member in MEMBER.finditer(body)
            if not any(start <= member.start() <= end for start, end in inner)
        ]
        records.append((match[1], match[2].split("::")[-1], members))
    for alias in RECORD_ALIAS.finditer(code):  # a record under another name: its fields are the record's
        records.append((alias[1], alias[2].split("::")[-1], []))
    return globals_, records


def side_by_side(declarations, texts):
    """One place that gives a cell a name for each of its users: the declarations stand on adjacent lines of one
    file, comment lines aside, and a comment says who uses which, above them or beside each but the first."""
    if len({item.path for item in declarations}) > 1:
        return False
    lines = texts[declarations[0].path].split("\n")
    ordered = sorted(declarations, key=lambda item: item.line)
    for first, last in zip(ordered, ordered[1:]):
        after = first.last_line or first.line
        if any(not lines[between - 1].lstrip().startswith("//") for between in range(after + 1, last.line)):
            return False
    return ordered[0].comment_above or all(item.commented for item in ordered[1:])


def roles_in_record(declarations, texts):
    """One record names an offset for each of its states: side by side, or with a comment at each name after the first
    that says when that name holds."""
    ordered = sorted(declarations, key=lambda item: item.line)
    return side_by_side(declarations, texts) or all(item.commented or item.comment_above for item in ordered[1:])


def nearest(candidates, path):
    """Of (path, value) pairs, the value of the one declared nearest to `path`: the same file, folder and so on."""
    ranked = sorted(candidates, key=lambda candidate: -len(os.path.commonprefix([candidate[0].parts, path.parts])))
    return ranked[0][1] if ranked else None


# A twin's BODY line may say, in a comment, the name that its own stage's callers still give the routine: "// stage J
# calls it rush_state". The callers are to take the body's name, and the comment goes with their second name.
TWIN_NAME = re.compile(r"//.*\bstage ([A-Za-z]) calls it (\w+)")

# Words that a routine's address may add to the name of its body in the body's own file, where the body itself takes
# the plain name.
ADDRESS_WORDS = {"run", "routine", "body"}


def same_routine(item, items):
    """A routine's address takes the name of its body. In the body's own file, where that name is the body's, a
    declaration whose words are the body's, less the words that say it is the address and those that the body's
    namespace or folder says, stands for the body's own name; `items` are the bodies of that file."""
    if item.context is not None:
        return item
    words = set(item.name.split("_")) - ADDRESS_WORDS - {""}
    for body in items:
        if body.context is not None:
            own = set(body.name.split("_")) - ADDRESS_WORDS - {""}
            if own - words <= body.context and words - own <= body.context:
                return replace(item, name=body.name)
    return item


def address_words_out(name):
    """A routine's name less the words that say it is the address, in their order."""
    return [word for word in name.split("_") if word and word not in ADDRESS_WORDS]


def forced_names(items, sees, declared=lambda path: ()):
    """A body's file that sees a header's declaration of its routine cannot give the body that declaration's name:
    C++ forbids a function and a constant of one name in one scope, and so one of the two carries a word that says it
    is the address. Such a declaration, its words the body's in their order less those words, stands for the body's
    name, wherever the address is so declared. `sees` gives the headers that a file includes, itself or through its
    folder's own headers. A body that stands at several addresses carries the word for all of them where its file
    sees, or itself declares, such a name at any one: a twin's callers then take that name. `declared` gives the
    routines' names that a file declares."""
    renamed = {}
    for body in items:
        if body.context is None:
            continue
        words = address_words_out(body.name)
        plain = {name for path in sees(body.path) | {body.path} for name in declared(path) if address_words_out(name) == words}
        for item in items:
            if item.context is None and item.name != body.name and address_words_out(item.name) == words:
                if item.path in sees(body.path) or item.name in plain:
                    renamed[item.name] = body.name
    return [replace(item, name=renamed[item.name]) if item.name in renamed else item for item in items]


ROUTINE_ALIAS = re.compile(r"\bconstexpr (?:psx::)?Routine\s+(\w+)\s*=\s*(\w+)\s*;")


def one_name_for_two_routines(at_address):
    """(declaration, message, key) for each routine's declaration whose name, in its folder, is also the name of another
    routine of its overlay: the folder's readers and its tests cannot tell the two apart. Copies of one body, which
    stand at several addresses, are one routine."""
    named = collections.defaultdict(lambda: collections.defaultdict(list))
    for (space, address), items in at_address.items():
        for item in items:
            if item.routine and not item.stands_for:
                named[space, item.path.parent, item.name][address].append(item)
    for (space, folder, name), addresses in named.items():
        if len(addresses) < 2:
            continue
        bodies = [{(item.path, item.name) for item in at_address[space, address] if item.context is not None}
                  for address in addresses]
        if all(len(found) == 1 for found in bodies) and len(set().union(*bodies)) == 1:
            continue  # copies of one body
        where = sorted(f"{address:08X}" for address in addresses)
        for address, items in addresses.items():
            for item in items:
                if item.context is None:
                    yield (item, f"{name} stands for {', '.join(where[:-1])} and {where[-1]} in {folder}: give each "
                           f"routine its own name", f"{space} {folder} {name} {address:08X}")


def names_twice(texts, listed=frozenset(), met=None, routines=None):
    """(path, line, message, key) wherever one guest address, or one offset of a record and the records that it
    derives from, has a second name outside a side-by-side declaration. `texts` are the sources of the whole tree
    by path; the key names the fault without its line. An address whose space, address and names make a line of
    `listed` passes, and the line goes into `met`; so does a field that hides a base's field of its name at another
    offset, whose file, name and offset make a line. `routines`, if given, takes the names that the code gives each
    routine's address, by (space, address), a stage's telling name for a resident routine too."""
    at_address, made_from, places, records = {}, [], {}, {}
    whole = "\n".join(texts.values())
    enums = dict(re.findall(r"\benum (?:class |struct )?(\w+) : (?:psx::)?(\w+)", whole))
    enums |= {name: "u8" for name in re.findall(r"\bstruct (\w+) \{\s*enum : u8\b", whole)}
    for path, text in texts.items():
        if path.parts[0] not in ROUTINE_FOLDERS or path.suffix not in (".h", ".cpp"):
            continue
        found, kinds = declarations_in(path, text, enums)
        for key, item in found:
            if isinstance(key, str):
                made_from.append((key, item))
            else:
                at_address.setdefault(key, []).append(item)
                places.setdefault(item.name, []).append((item.path, key))
        for name, base, members in kinds:
            for scope in {str(path), str(path.parent), "/".join(path.parts[:2]), path.parts[0]}:
                records.setdefault((scope, name), (path, base, members))
    for name, item in made_from:
        key = nearest(places.get(name, []), item.path)
        if key:
            at_address[key].append(item)
    if routines is not None:
        for key, items in at_address.items():
            names = {item.name for item in items if item.routine and not item.stands_for}
            if names:
                routines.setdefault(key, set()).update(names)
        for path, text in texts.items():
            for alias, name in ROUTINE_ALIAS.findall(code_of(text)):
                key = nearest(places.get(name, []), path)
                if key in routines:
                    routines[key].add(alias)

    included = {path: {PurePath(header) for header in re.findall(r'^#include "(.+)"', text, re.M)} for path, text in texts.items()}

    @functools.lru_cache(maxsize=None)
    def sees(path):  # the headers that the file includes, itself or through the headers of its own folder
        seen, waiting = set(), [path]
        while waiting:
            for header in included.get(waiting.pop(), ()):
                if header not in seen:
                    seen.add(header)
                    if header.parent == path.parent:
                        waiting.append(header)
        return frozenset(seen)

    declared_in = {}
    for items in at_address.values():
        for item in items:
            if item.context is None and item.routine and not item.stands_for:
                declared_in.setdefault(item.path, set()).add(item.name)

    faults, stale = [], []
    for item, message, key in one_name_for_two_routines(at_address):
        if key in listed:
            met is None or met.add(key)
        else:
            faults.append((item, key.rpartition(" ")[2], message))
    for (space, address), items in at_address.items():
        own_names = {item.name: item for item in items if item.stands_for}
        for name, twin in own_names.items():
            if not any(item.name == name for item in items if not item.stands_for):
                stale.append((twin.path, twin.line, f"no routine of {space} at {address:08X} is called {name}: take the name out",
                              f"{twin.path} {name} {address:08X}"))
        items = [item for item in items if not item.stands_for]
        items = [same_routine(item, [body for body in items if body.path == item.path]) for item in items]  # else as it stands
        if len({item.name for item in items}) > 1:
            items = forced_names(items, sees, lambda path: declared_in.get(path, ()))
        if len({item.name for item in items}) < 2:
            continue
        if all(item.path.parts[0] == "game" for item in items) and side_by_side(items, texts):
            continue
        line = f"{space} {address:08X} {' '.join(sorted({item.name for item in items}))}"
        if line in listed:
            met is None or met.add(line)
            continue
        for item in items:
            others = sorted(f"{other.name} ({other.path}:{other.line})" for other in items if other.name != item.name)
            faults.append((item, f"{address:08X}", f"{address:08X} is also {', '.join(others)}"))

    def base_of(path, base):
        scopes = [str(path), str(path.parent), "/".join(path.parts[:2]), "game"]
        return next((records[(scope, base)] for scope in scopes if (scope, base) in records), None)

    for path, base, members in {id(record[2]): record for record in records.values()}.values():
        inherited, record = [], base_of(path, base)
        for _ in range(8):
            if not record or str(record[0]) in COMMON_VIEWS:
                break
            inherited += record[2]
            record = base_of(record[0], record[1])
        for offset in {offset for offset, _ in members}:
            own = [item for at, item in members if at == offset]
            theirs = [item for at, item in inherited if at == offset]
            if len({item.name for item in own + theirs}) < 2 or (not theirs and roles_in_record(own, texts)):
                continue
            for item in own:
                others = sorted({f"{other.name} ({other.path}:{other.line})" for other in own + theirs if other.name != item.name})
                if others:
                    faults.append((item, f"+0x{offset[0]:X}", f"+0x{offset[0]:X} is also {', '.join(others)}: give it one name"))
        hidden, record = [], base_of(path, base)
        for _ in range(8):  # a field hides every base's field of its name, a common view's too
            if not record:
                break
            hidden += record[2]
            record = base_of(record[0], record[1])
        for (at, _), item in members:
            for (their_at, _), other in hidden:
                if other.name == item.name and their_at != at:
                    if f"{item.path} {item.name} +0x{at:X}" in listed:
                        met is None or met.add(f"{item.path} {item.name} +0x{at:X}")
                        continue
                    faults.append((item, f"+0x{at:X}", f"{item.name} at +0x{at:X} hides the one at +0x{their_at:X} "
                                   f"({other.path}:{other.line}), which its readers then miss: give it another name"))
    return sorted(
        {(item.path, item.line, message, f"{item.path} {item.name} {what}") for item, what, message in faults} | set(stale)
    )



# ---- one thing for each name at each scope ----

NAMED_LIST = re.compile(rf"\bconstexpr (?:psx::)?({ADDRESS_TYPES}|Address)\b(?:<[^;{{=]*>)?\s+(\w+\s*(?:\{{|=)[^;]*);")
DECLARATOR = re.compile(r"\s*(\w+)\s*(?:\{([\s\S]*)\}|=([\s\S]*))\s*")
# What a declarator names: an address, or another declaration (itself, its address or a view made from it).
NAMED_ADDRESS = re.compile(r"0x([0-9A-Fa-f]{8})")
NAMED_TARGET = re.compile(r"(?:at<[^;()]*>\(\s*)?([A-Za-z_]\w*)(?:\.address)?\s*\)?")
NAMESPACE = re.compile(r"\bnamespace\b\s*((?:\w+\s*::\s*)*\w+)?\s*(?:\[\[[^\]]*\]\]\s*)?$")


def namespaces_of(code, openers):
    """The brace positions of the code, each with the namespaces that enclose what follows it: a tuple of their names,
    none at the global scope, or None within a record, a function, an initializer or an anonymous namespace, where a
    name is no one's but its own file's or its record's. Adds each brace that opens at a namespace's scope to
    `openers`, with that namespace."""
    positions, scopes, stack = [], [], [()]
    for brace in re.finditer(r"[{}]", code):
        if brace[0] == "{":
            if stack[-1] is not None:
                openers.append((brace.start(), stack[-1]))
            outer, before = stack[-1], code[max(0, brace.start() - 200) : brace.start()]
            named = NAMESPACE.search(before)
            if outer is None or (named and not named[1]):
                inner = None
            elif named:
                inner = outer + tuple(re.split(r"\s*::\s*", named[1]))
            else:
                inner = outer if re.search(r"\bextern\s*$", before) else None
            stack.append(inner)
        elif len(stack) > 1:
            stack.pop()
        positions.append(brace.end())
        scopes.append(stack[-1])
    return positions, scopes


def split_declarators(declarators, openers=OPENERS, closers=CLOSERS):
    """The parts of a list at its own commas, each with where it starts."""
    parts, depth, start = [], 0, 0
    for index, character in enumerate(declarators):
        depth += (character in openers) - (character in closers)
        if depth == 0 and character == ",":
            parts.append((start, declarators[start:index]))
            start = index + 1
    return parts + [(start, declarators[start:])]


def named_things_in(path, text):
    """(qualified name, what it stands for, declaration) for each address global and each function that the file
    declares where other files can name it. An address global stands for its address, as an int, or, made from
    another's name, for that name; a function, with its parameters' types in its name, for the text of its body."""
    code = code_of(text)
    lines, openers = text.split("\n"), []
    namespaces = namespaces_of(code, openers)

    def shared(position, prefix):
        index = bisect.bisect_right(namespaces[0], position) - 1
        scope = namespaces[1][index] if index >= 0 else ()
        return None if path.suffix == ".cpp" and re.search(r"\bstatic\b", prefix) else scope

    def declaration(position, name):
        line = code.count("\n", 0, position)
        return Declaration(path, line + 1, name, "//" in lines[line], False)

    for match in NAMED_LIST.finditer(code):
        linkage = re.search(r"(?:\b(?:static|inline)\s+)*$", code[max(0, match.start() - 40) : match.start()])
        scope = shared(match.start(), linkage[0])
        for start, declarator in [] if scope is None else split_declarators(match[2]):
            parts = DECLARATOR.fullmatch(declarator)
            if not parts:
                continue
            value = re.sub(r"\s+", " ", (parts[2] if parts[2] is not None else parts[3]).strip())
            address, target = NAMED_ADDRESS.fullmatch(value), NAMED_TARGET.fullmatch(value)
            value = int(address[1], 16) if address else target[1] if target else value
            yield "::".join(scope + (parts[1],)), value, declaration(match.start(2) + start + parts.start(1), parts[1])
    for brace, scope in openers:  # a function's body, or a record's, an initializer's or a namespace's
        head = re.search(r"\)\s*(?:const\s*)?$", code[max(0, brace - 40) : brace])
        if not head:
            continue
        closer = max(0, brace - 40) + head.start()
        opener = enclosing_opener(code, closer)
        start = max(code.rfind(";", 0, opener), code.rfind("{", 0, opener), code.rfind("}", 0, opener)) + 1
        named = re.search(r"\S[\s*&]*(?<![\w:])(\w+)\s*$", code[start:opener])  # a return type and a plain name
        if not named or named[1] in ("if", "for", "while", "switch") or shared(opener, code[start:opener]) is None:
            continue
        given = split_declarators(code[opener + 1 : closer], "([{<", ")]}>")
        kinds = [re.sub(r"\s+", "", re.sub(r"\s*\w+\s*(=[\s\S]*)?$", "", text)) for _, text in given]
        body = re.sub(r"\s+", " ", code[brace : closer_of(code, brace) + 1])
        name = f"{'::'.join(scope + (named[1],))}({', '.join(filter(None, kinds))})"
        yield name, body, declaration(start + named.start(1), named[1])


def names_for_two(texts):
    """(path, line, message, key) wherever one name at one scope, which every file that includes its header shares,
    stands for two addresses, two targets or two bodies: a build that links two such files takes one of them for both.
    One address, target or body declared twice under one name is one thing."""
    found, addresses = {}, {}
    for path, text in texts.items():
        if path.parts[0] not in ("game", "flow", "overlays") or path.suffix not in (".h", ".cpp"):
            continue
        for name, value, item in named_things_in(path, text):
            found.setdefault(name, []).append((value, item))
            if isinstance(value, int):
                addresses.setdefault(name.rpartition("::")[2], set()).add(value)

    def resolved(value):  # a name made from a global that has one address stands for that address
        return next(iter(addresses[value])) if len(addresses.get(value, ())) == 1 else value

    faults = []
    for name, items in found.items():
        values = {}
        for value, item in items:
            values.setdefault(resolved(value), []).append(item)
        if len(values) < 2:
            continue
        said = sorted(
            f"{'a body' if '(' in name else f'{value:08X}' if isinstance(value, int) else value} "
            f"({', '.join(f'{item.path}:{item.line}' for item in places)})"
            for value, places in values.items()
        )
        message = f"{name} stands for {', '.join(said[:-1])} and {said[-1]}: give each its own name"
        for value, places in values.items():
            for item in places:
                what = f"{value:08X}" if isinstance(value, int) else ""
                faults.append((item.path, item.line, message, f"{item.path} {name} {what}"))
    return sorted(set(faults))


# ---- one name for each cell within one body ----

KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "static_assert"}
FUNCTION_HEAD = re.compile(r"\)\s*(?:const\s*)?(?:noexcept\s*)?\{")


def functions_in(code):
    """(name, start, opener, closer) of each function that the code defines, lambdas and local records aside."""
    taken = []
    for head in FUNCTION_HEAD.finditer(code):
        brace = head.end() - 1
        if taken and brace < taken[-1][3]:
            continue
        opener = enclosing_opener(code, head.start())
        named = re.search(r"(?<![\]\w])(\w+)\s*$", code[:opener])
        if not named or named[1] in KEYWORDS or re.fullmatch(r"[A-Z0-9_]+", named[1]):
            continue
        taken.append((named[1], named.start(1), brace, closer_of(code, brace)))
    return taken


def names_within_bodies(texts, listed=frozenset(), met=None):
    """(path, line, message, key) wherever one function reads one cell under two of its names, itself or through the
    helpers that it calls: where stages name a cell differently, each stage's body and the helpers that it hands the
    cell to use that stage's name. A function whose key is a line of `listed` passes, and the line goes into `met`."""
    cells, functions, hiding = {}, {}, {}  # name: [(path, (space, address, type))]; name: [(path, line, body)]
    for path, text in texts.items():
        if path.parts[0] not in ROUTINE_FOLDERS or path.suffix not in (".h", ".cpp"):
            continue
        code = code_of(text)
        for match in GLOBAL_LIST.finditer(code):
            kind = re.sub(r"\s|psx::", "", code[match.start(1) : match.start(2)])
            for declarator in AT_ADDRESS.finditer(match[2]):
                address = int(declarator[2], 16)
                space = address_space(path, declarator[1], address)
                if space:
                    cells.setdefault(declarator[1], []).append((path, (space, address, kind)))
        for name, start, opener, closer in functions_in(code):
            functions.setdefault(name, []).append((path, code.count("\n", 0, start) + 1, code[opener:closer]))
        if path.parts[0] != "game":  # a folder's own name for something else hides a cell of game/ in its files
            own = set(re.findall(r"\bconstexpr [^;(){}=]*?\b(\w+)\s*(?:\{|=)", code))
            declared = {declarator[1] for match in GLOBAL_LIST.finditer(code) for declarator in AT_ADDRESS.finditer(match[2])}
            hiding[path] = (own | {name for name, *_ in functions_in(code)}) - declared

    included = {path: {PurePath(header) for header in re.findall(r'^#include "(.+)"', text, re.M)} for path, text in texts.items()}

    @functools.lru_cache(maxsize=None)
    def seen_from(path):  # the file and the headers that it includes, itself or through others
        seen, waiting = {path}, [path]
        while waiting:
            for header in included.get(waiting.pop(), ()):
                if header not in seen:
                    seen.add(header)
                    waiting.append(header)
        return frozenset(seen)

    def visible(candidates, path):  # the declarations that the file sees, the nearest first
        seen = [candidate for candidate in candidates if candidate[0] in seen_from(path)]
        ranked = sorted(seen, key=lambda candidate: -len(os.path.commonprefix([candidate[0].parts, path.parts])))
        return [candidate for candidate in ranked if candidate[0] == ranked[0][0]] if ranked else []

    functions_of = {(path, line): (name, body) for name in functions for path, line, body in functions[name]}

    @functools.lru_cache(maxsize=None)
    def direct(function):
        """The cells that the function names itself, as (key, name), and the functions that it calls."""
        (path, _), (_, body) = function, functions_of[function]
        hidden = set().union(*(hiding.get(seen, ()) for seen in seen_from(path)))
        names = {
            (key, name)
            for name in sorted(set(re.findall(r"(?<![.>\w])([A-Za-z_]\w*)\b", body)) - hidden)
            for _, key in visible(cells.get(name, []), path)[:1]
        }
        called = {
            (where, at)
            for name in sorted(set(re.findall(r"(?<![.>\w])([A-Za-z_]\w*)\s*\(", body)))
            for where, at, _ in visible(functions.get(name, []), path)
        }
        return frozenset(names), frozenset(called - {function})

    @functools.lru_cache(maxsize=None)
    def reach(function):  # the function and all that it calls, itself or through others
        seen, waiting = {function}, [function]
        while waiting:
            for callee in direct(waiting.pop())[1]:
                if callee not in seen:
                    seen.add(callee)
                    waiting.append(callee)
        return frozenset(seen)

    def used(function):
        """For each cell that the function reads, by its key: {name: the helper that reads it so, or None}."""
        names, called = direct(function)
        found = {}
        for key, name in names:
            found.setdefault(key, {})[name] = None
        for callee in sorted(called):
            for inner in sorted(reach(callee)):
                for key, name in direct(inner)[0]:
                    found.setdefault(key, {}).setdefault(name, (functions_of[callee][0],) + callee)
        return found

    faults = []
    for function in sorted(functions_of):
        path, line = function
        name = functions_of[function][0]
        for (_, address, _), names in sorted(used(function).items()):
            helpers = {via[1:] if via else None for via in names.values()}
            if len(names) < 2 or (len(helpers) == 1 and None not in helpers):
                continue  # one name, or a helper's own fault
            key = f"{path} {name} {address:08X}"
            if key in listed:
                met is None or met.add(key)
                continue
            said = sorted(
                f"{other} in {via[0]} ({via[1]}:{via[2]})" if via else f"{other} here" for other, via in names.items()
            )
            message = f"{name} reads {address:08X} as {', '.join(said[:-1])} and {said[-1]}: give it one name"
            faults.append((path, line, message, key))
    return sorted(set(faults))


def listed_lines(text):
    """The lines of a list of second names that the names sweep has still to mend, by line number: comments and blank
    lines aside, each is an address's space, the address and its names, or a file, a function and the address that
    it reads under two names."""
    return {
        " ".join(line.split()): number
        for number, line in enumerate(text.split("\n"), 1)
        if line.strip() and not line.lstrip().startswith("#")
    }


# ---- a test names a routine as the code does ----

TEST_CONSTANTS = re.compile(r"\b(?:constexpr|const) (?:psx::)?(?:Address|u32|Word)\s+([^;]*);")
TEST_CONSTANT = re.compile(r"(?:^|,)\s*(\w+)\s*(?:=\s*|\{\s*)(0x[0-9A-Fa-f]{8})\b(?!\s*[-+*|&<>])")
LOOP_OVER_VALUES = r"\s*\w+\s*:(?!:)"  # a loop that runs through values, which names none of them
MODULES = re.compile(r'"((?:stage|card|flow|resident)(?:-[\w-]+)?(?: [\w-]+)*)"')
# The ways a test hands the stand-in host a routine to answer for, to run or to stop at, or counts its calls.
CALL_TARGET = r"(?:\b(?:answer|count)\(\s*{0}\b|\{{\s*{0}\s*,\s*(?:runs|stops)\b|\bignore(?:\s*=\s*|\(\s*)\{{[^;}}]*\b{0}\b)"


def spaces_of_test(path, text):
    """The address spaces of the overlay region that a test's modules give: its folder's stage, and each module that
    it plays."""
    spaces = set()
    stage = re.match(r"tests/overlays/(stage-[a-z])/", f"{path}")
    if stage:
        spaces.add(stage[1])
    for modules in MODULES.findall(text):
        for module in modules.split():
            stage = re.match(r"stage-[a-z](?![a-z])", module)
            if stage:
                spaces.add(stage[0])
            elif module.startswith("card"):
                spaces.add("overlays/card")
            elif module.startswith("flow"):
                spaces.add("flow/variant" if module.startswith("flow-variant") else "flow")
    return spaces


def constant_fault(path, code, at, name, address, names, listed, met):
    """The fault of a constant `name` at offset `at` of `code` whose value, the routine address `address`, the code
    calls `names`; None where `listed` holds its key, which then goes into `met`."""
    key = f"{path} {name} {address:08X}"
    if key in listed:
        met is None or met.add(key)
        return None
    line = code.count("\n", 0, at) + 1
    said = " or ".join(sorted(names))
    return (path, line, f"{name} is {address:08X}, which the code calls {said}: give it that name", key)


def test_constants(texts, routines, listed=frozenset(), met=None):
    """(path, line, message, key) for each constant of a test at a routine's address that carries none of the names
    that the code gives that address, and for each constant at a resident address that the code doesn't name, which
    the test hands the host as a routine, that isn't resident_ and the address. A test's own addresses (records,
    return addresses, tables) are named by no routine of the code, and pass; so do the stand-in host's tests, whose
    routines are made up. A constant whose key is a line of
    `listed` passes, and the line goes into `met`."""
    named = {address for _, address in routines}
    faults = []
    for path, text in texts.items():
        if path.parts[0] != "tests" or path.parts[1] in ("host", "tools") or path.suffix not in (".h", ".cpp"):
            continue
        code = code_of(text)
        spaces = None
        for match in TEST_CONSTANTS.finditer(code):
            if re.match(LOOP_OVER_VALUES, match[1]):
                continue
            for constant in TEST_CONSTANT.finditer(match[1]):
                name, address = constant[1], int(constant[2], 16)
                if 0x80100000 <= address < 0x80200000:
                    if address not in named:
                        continue
                    spaces = spaces_of_test(path, text) if spaces is None else spaces
                    names = set().union(*(routines.get((space, address), ()) for space in spaces))
                elif not 0x80010000 <= address < 0x80100000:
                    continue
                elif address in named:
                    names = routines.get(("shared", address), set())
                elif re.search(CALL_TARGET.format(re.escape(name)), code):
                    names = {f"resident_{address:08X}"}
                else:
                    continue
                if not names or name in names:
                    continue
                fault = constant_fault(path, code, match.start(1) + constant.start(1), name, address, names, listed, met)
                if fault:
                    faults.append(fault)
    return sorted(set(faults))


def test_routine_names(texts, routines):
    """(path, line, message) for each plain constant of a test or of the code, alone or one of a list, at the address
    of a routine that
    the code declares or writes a body for in any space, whose name is none of the names that the code gives that
    address in any space; the message gives the code's names with their spaces. A reader's aid: a test of another
    overlay's routine at the same address passes by a name of its own, and only a reader who knows the modules that
    the test plays can tell. The stand-in host's tests, whose routines are made up, stand aside."""
    by_address = collections.defaultdict(dict)
    for (space, address), names in routines.items():
        by_address[address].setdefault(space, set()).update(names)
    found = []
    for path, text in texts.items():
        if path.parts[:2] in (("tests", "host"), ("tests", "tools")) or path.suffix not in (".h", ".cpp"):
            continue
        code = code_of(text)
        for match in TEST_CONSTANTS.finditer(code):
            if re.match(LOOP_OVER_VALUES, match[1]):
                continue
            for constant in TEST_CONSTANT.finditer(match[1]):
                name, address = constant[1], int(constant[2], 16)
                spaces = by_address.get(address)
                if not spaces or any(name in names for names in spaces.values()):
                    continue
                line = code.count("\n", 0, match.start(1) + constant.start(1)) + 1
                said = ", ".join(f"{space} {' or '.join(sorted(names))}" for space, names in sorted(spaces.items()))
                found.append((path, line, f"{name} is {address:08X}, which the code calls: {said}"))
    return sorted(set(found))


def spaces_of_code(path, code):
    """The overlays that a file of the code is built into: its folder's stage, and each space that its BODY lines
    build a body for."""
    spaces = {space.replace("_", "-") for space in re.findall(r"\bBODY\(\s*(stage_[a-z])\b", code)}
    stage = re.match(r"(?:overlays|game)/(stage-[a-z])/", f"{path}")
    return spaces | {stage[1]} if stage else spaces


def code_routine_names(texts, routines, listed=frozenset(), met=None):
    """(path, line, message, key) for each plain constant of the code, alone or one of a list, at the address of a
    routine of an overlay that its file is built into, whose name is none of the names that the code gives that
    address there, nor one of them with or without a word that says it is the address (`run_`, `_routine`,
    `_body`). A table, record or label that sits at a body of an overlay that the file isn't built into passes. A
    constant whose key is a line of `listed` passes, and the line goes into `met`."""
    faults = []
    for path, text in texts.items():
        if path.parts[0] not in ROUTINE_FOLDERS or path.suffix not in (".h", ".cpp"):
            continue
        code = code_of(text)
        spaces = spaces_of_code(path, code)
        if not spaces:
            continue
        for match in TEST_CONSTANTS.finditer(code):
            if re.match(LOOP_OVER_VALUES, match[1]):
                continue
            for constant in TEST_CONSTANT.finditer(match[1]):
                name, address = constant[1], int(constant[2], 16)
                names = set().union(*(routines.get((space, address), ()) for space in spaces))
                if not names or any(address_words_out(name) == address_words_out(other) for other in names):
                    continue
                fault = constant_fault(path, code, match.start(1) + constant.start(1), name, address, names, listed, met)
                if fault:
                    faults.append(fault)
    return sorted(set(faults))


# ---- a test names a record's cell as the code does ----

TEST_RECORDS = re.compile(r"\b(?:constexpr|const) Record\s+([^;]*);")
TEST_PLACES = re.compile(r"\b(?:constexpr|const) (?:Place|auto)\s+([^;]*);")
# A test's record: one of the records that it makes, or a pointer's target, which the folder's records describe; or
# the main actor's, at its fixed address.
MADE_RECORD = re.compile(r"(\w+)\s*=\s*(?:record\(|machine\.record\(|behind\()")
MAIN_ACTOR_RECORD = re.compile(r"(\w+)\s*(?:=\s*Record\s*)?\{\s*0x800E7E80\s*\}")
OFFSET_PLACE = re.compile(r"(\w+)\s*(?:=\s*|\{\s*)(\w+)\.([us](?:8|16|32))\((0x[0-9A-Fa-f]+|\d+)\)\s*\}?")
# A function's definition, up to the brace of its body; and the words before a bracket that begin no function.
HELPER = re.compile(r"\b(\w+)\s*\((?:[^;{}()]|\([^;{}()]*\))*\)\s*(?:const\s*)?(?:noexcept\s*)?\{")
# A cell read as a member, `self->step()`; a call of a routine, `step(self)`, reads none.
MEMBER_READ = re.compile(r"(?:->|\.)\s*(\w+)\(")
NOT_HELPERS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "static_assert"}
# Words that say only a cell's width or that it is a cell: a name of these and the offset is neutral.
CELL_WORDS = {"byte", "bytes", "half", "halves", "word", "words", "cell", "cells", "at", "of"}


def words_of(name):
    """A name's words, lower case, a plural's s taken off."""
    words = {word.lower() for word in re.split(r"[_.]", name) if word}
    return {word[:-1] if len(word) > 3 and word.endswith("s") and not word.endswith("ss") else word for word in words}


def neutral_name(name, offset):
    """A name that says the cell's offset, or only that it is a cell, or a symbol of a letter or two and digits:
    `byte_29`, `half_5A`, `flag_2B`, `v`, `px`, `m01`."""
    words = [word.lower() for word in name.split("_") if word]
    return (
        f"{offset:x}" in [word.lstrip("0") or "0" for word in words]
        or all(word in CELL_WORDS for word in words)
        or re.fullmatch(r"[A-Za-z]{1,2}\d*", name) is not None
    )


def shares_a_word(name, names):
    """A word of the name is a word of one of the names, or the start of one, or starts with one, or holds one, or
    lies within one: `pos` for `position`, `life` for `lifecycle`, `vspeed` for `speed`."""
    ours = words_of(name)

    def within(short, long):
        return len(short) >= 3 and long.startswith(short) or len(short) >= 4 and short in long

    return any(
        mine == theirs or within(mine, theirs) or within(theirs, mine)
        for other in names
        for mine in ours
        for theirs in words_of(other)
    )


# A member as the formatter may write it, over two lines.
SPREAD_MEMBER = re.compile(
    r"\b(FIELD|TABLE|NESTED|ARRAY)\(((?:[^,()]|\([^()]*\))+),\s*(\w+),\s*(0x[0-9A-Fa-f]+|\d+)\s*[,)]"
)
# A record as the names reader takes it: its base may be the global one of its own name, `::MorphActor`.
SPREAD_RECORD = re.compile(r"\bstruct (\w+)\s*(?:final\s*)?:\s*(?:public\s+)?((?:::)?(?:\w+::)*\w+)\s*\{")
RECORD_SIZE = re.compile(r"\bstatic constexpr (?:psx::)?u32 size = (0x[0-9A-Fa-f]+|\d+);")


def code_records(texts, enums):
    """The records that the code declares, by name, each a list of (path, base, [(offset, width or kind, macro,
    type, name, stages)], size or None): the stages that a member's comment names are those whose role the name
    is."""
    records = collections.defaultdict(list)
    for path, text in texts.items():
        if path.parts[0] not in ("game", "overlays") or path.suffix not in (".h", ".cpp"):
            continue
        code, lines = code_of(text), text.split("\n")
        code_lines = code.split("\n")

        def stages_of(position, end):  # the stages whose role a member's comment, beside it or above it, says it names
            line, last = code.count("\n", 0, position), code.count("\n", 0, end)  # its first line and its last
            comment = lines[last][len(code_lines[last].rstrip()) :]
            column = lines[last].find("//", len(code_lines[last].rstrip()))
            for below in lines[last + 1 :] if comment else ():  # its comment's lines below it, in its column
                if not below.lstrip().startswith("//") or below.find("//") != column:  # else the next member's
                    break
                comment += below
            above = line
            while above > 0 and lines[above - 1].lstrip().startswith("//"):
                above -= 1
            if above < line and re.match(r"\s*//\s*stages? [A-Z]\b", lines[above]):  # a role's comment above it
                over = lines[above - 1] if above > 0 else ""
                if not (code_lines[above - 1].strip() and over.find("//", len(code_lines[above - 1].rstrip()))
                        == lines[above].find("//")):
                    comment += " ".join(lines[above:line])  # and not the lines below another member's comment
            return frozenset(re.findall(r"\bstage ([A-Z])\b", comment))

        for match in SPREAD_RECORD.finditer(code):
            body = code[match.end() : closer_of(code, match.end() - 1)]
            inner = [(record.start(), closer_of(body, record.end() - 1)) for record in SPREAD_RECORD.finditer(body)]
            members = [
                (int(member[4], 0), shape(member[1], member[2], enums), member[1], re.sub(r"\s|psx::", "", member[2]),
                 member[3], stages_of(match.end() + member.start(), match.end() + member.end()))
                for member in SPREAD_MEMBER.finditer(body)
                if not any(start <= member.start() <= end for start, end in inner)
            ]
            size = RECORD_SIZE.search(re.sub(r"\bstruct \w+[^{;]*\{[^{}]*\}", "", body))
            base = match[2].split("::")[-1]
            records[match[1]].append((path, "::" + base if match[2].startswith("::") else base, members,
                                      size and int(size[1], 0)))
        for alias in RECORD_ALIAS.finditer(code):
            records[alias[1]].append((path, alias[2].split("::")[-1], [], None))
    return records


def record_named(records, name, folder, seen, beside=None):
    """The record of that name that a folder sees, `seen` being the files that its own include: the one in the file
    `beside`, where a record's base or an alias names it; else its own, else an included overlay header's, else
    game/'s; or none."""
    found = [record for record in records.get(name, []) if record[0] in seen]
    if beside == "global":  # `::Name`: the one of game/, outside a stage's namespace
        found = [record for record in found if record[0].parts[0] == "game"]
    for near in (lambda path: path == beside, lambda path: path.parent == folder, lambda path: path.parts[0] != "game",
                 lambda path: True):
        chosen = sorted((record for record in found if near(record[0])), key=lambda record: str(record[0]))
        if chosen:
            return chosen[0]
    return None


def fields_of(records, name, folder, seen, start=0, met=frozenset(), enums=None, beside=None):
    """(offset, width, name, stages) for each cell of a record, its bases' and its nested records' too, from `start`;
    the stages are those whose role the name is, none where it is everyone's, and "later entry" marks a table's or a
    row's entry past its first, which may lie past its end. A cell of a nested record, or of a row's entry, is named
    by the way to it, `drift.x`. A record that the folder declares itself is the folder's whatever stages its
    comments name: where its body stands for another stage's too, a comment gives that stage's word beside it."""
    record = record_named(records, name, folder, seen, beside)
    if record is None or (record[0], name) in met:
        return []
    met = met | {(record[0], name)}
    path, base, members, _ = record
    if base.startswith("::"):
        cells = fields_of(records, base[2:], folder, seen, start, met, enums, "global")
    else:
        cells = fields_of(records, base, folder, seen, start, met, enums, path) if base != name else []
    for offset, kind, macro, type_, member, stages in members:
        stages = frozenset() if path.parent == folder else stages
        if macro == "FIELD" and isinstance(kind, int):
            cells.append((start + offset, kind, member, stages))
        elif macro == "TABLE" and isinstance(width := shape("FIELD", type_, enums or {}), int):
            # its length is not known: an entry past the first only silences
            cells += [(start + offset + index * width, width, member, stages | ({"later entry"} if index else set()))
                      for index in range(32)]
        elif macro == "NESTED":
            cells += [(at, width, f"{member}.{inner}", stages | own)
                      for at, width, inner, own in fields_of(records, type_, folder, seen, start + offset, met, enums)]
        elif macro == "ARRAY" and (entry := record_named(records, type_, folder, seen)) and entry[3]:
            for index in range(32 if entry[3] <= 0x40 else 4):
                cells += [(at, width, f"{member}.{inner}", stages | own | ({"later entry"} if index else set()))
                          for at, width, inner, own in
                          fields_of(records, type_, folder, seen, start + offset + index * entry[3], met, enums)]
    return cells


def test_records(code):
    """The kind of each record that a test declares: "made" for one that it makes, or a pointer's target; "main" for
    the main actor's; None for any other."""
    kinds = collections.defaultdict(set)
    for match in TEST_RECORDS.finditer(code):
        for _, declarator in split_declarators(match[1]):
            declarator = declarator.strip()
            made, main = MADE_RECORD.match(declarator), MAIN_ACTOR_RECORD.fullmatch(declarator)
            alias = re.fullmatch(r"(\w+)\s*=\s*(\w+)", declarator)
            name = (made or main or re.match(r"(\w+)", declarator) or [None, None])[1]
            if alias:  # another name for a record declared before
                kinds[name] |= kinds.get(alias[2], {None})
            else:
                kinds[name].add("made" if made else "main" if main else None)
    return kinds


def test_names(texts):
    """(path, line, message) for each constant of a test under tests/overlays/ that names a raw offset of a record
    that the test makes, or of the main actor's, by no word of the names that the code's records give the cell at
    that offset and width, and not by a neutral name. The records that a made record may be are those that the
    folder under test declares, or that the headers it includes declare outside game/, and game/'s records that it
    names, with their bases (a base or an alias is the record of that name in its own file first); of their names
    at the offset, those that the folder's code reads as members, if it reads any. A name that a helper of game/
    reads, where the folder calls it, passes too. A cell that none of them names, a record made otherwise, and a
    name that says its offset, pass."""
    whole = "\n".join(text for path, text in texts.items() if path.parts[0] in ("game", "overlays"))
    enums = dict(re.findall(r"\benum (?:class |struct )?(\w+) : (?:psx::)?(\w+)", whole))
    enums |= {name: "u8" for name in re.findall(r"\bstruct (\w+) \{\s*enum : u8\b", whole)}
    records = code_records(texts, enums)
    folders = collections.defaultdict(list)
    for path, text in texts.items():
        if path.parts[0] == "overlays" and path.suffix in (".h", ".cpp"):
            folders[path.parent].append(path)
    includes = {path: {PurePath(header) for header in re.findall(r'^#include "(.+)"', text, re.M)}
                for path, text in texts.items()}

    @functools.lru_cache(maxsize=None)
    def seen_by(folder):
        seen, work = set(), list(folders[folder])
        while work:
            path = work.pop()
            if path not in seen:
                seen.add(path)
                work += [header for header in includes.get(path, ()) if header in texts]
        return frozenset(seen)

    @functools.lru_cache(maxsize=None)
    def helpers_in(path):  # each function that a header of game/ defines, by name: its signature and its body
        code, found = code_of(texts[path]), collections.defaultdict(list)
        for match in HELPER.finditer(code):
            if match[1] not in NOT_HELPERS:
                found[match[1]].append(code[match.start() : closer_of(code, match.end() - 1) + 1])
        return found

    @functools.lru_cache(maxsize=None)
    def read_by_helpers(folder):
        """What the helpers of game/ that the folder calls read, theirs too, and so on. Which record a helper reads
        is not always the test's, so a name of these only silences a line."""
        helpers = [helpers_in(path) for path in seen_by(folder) if path.parts[0] == "game"]
        work, called, reads = ["\n".join(code_of(texts[path]) for path in folders[folder])], set(), set()
        while work:
            for name in set(re.findall(r"\b(\w+)\s*\(", work.pop())) - called:
                called.add(name)
                bodies = [body for found in helpers for body in found.get(name, ())]
                work += bodies
                reads |= {read for body in bodies for read in MEMBER_READ.findall(body)}
        return frozenset(reads)

    @functools.lru_cache(maxsize=None)
    def read_by(folder):
        return frozenset(MEMBER_READ.findall("\n".join(code_of(texts[path]) for path in folders[folder])))

    @functools.lru_cache(maxsize=None)
    def cells_seen(folder, main):
        stage = folder.parts[1][-1].upper() if folder.parts[1].startswith("stage-") else None
        seen = seen_by(folder)
        declared = {name for name, found in records.items() for record in found if record[0] in seen}
        if main:
            names = {name for name in declared if "MainActor" in chain(name, folder, seen)}
        else:
            named = set(re.findall(r"\b[A-Z]\w*", "\n".join(code_of(texts[path]) for path in folders[folder])))
            names = {name for name in declared
                     if record_named(records, name, folder, seen)[0].parts[0] != "game" or name in named}
        cells, later = collections.defaultdict(set), collections.defaultdict(set)
        # a record that files of the folder each declare for themselves, under one name, is read in each of them
        views = [(name, path) for name in names for path in {record[0] for record in records[name]
                                                             if record[0].parent == folder} or {None}]
        for name, beside in views:
            for offset, width, member, stages in fields_of(records, name, folder, seen, enums=enums, beside=beside):
                if not stages - {"later entry"} or stage in stages:
                    (later if "later entry" in stages else cells)[offset, width].add(member)
        return cells, later

    def chain(name, folder, seen):
        names = []
        while name and name not in names:
            names.append(name)
            record = record_named(records, name, folder, seen)
            name = record[1] if record else None
        return names

    found = []
    for path, text in texts.items():
        if path.parts[:2] != ("tests", "overlays") or path.suffix not in (".h", ".cpp"):
            continue
        folder = PurePath("overlays", *path.parts[2:-1])
        if folder not in folders:
            continue
        code = code_of(text)
        headers = re.findall(r'^#include "([\w/.-]+\.h)"', text, re.M)
        kinds = test_records("\n".join([code] + [code_of(texts.get(PurePath(header), texts.get(path.parent / header, "")))
                                                  for header in headers]))
        for match in TEST_PLACES.finditer(code):
            for start, declarator in split_declarators(match[1]):
                place = OFFSET_PLACE.fullmatch(declarator.strip())
                if not place or len(kinds.get(place[2], ())) != 1 or None in kinds[place[2]]:
                    continue
                name, width, offset = place[1], int(place[3][1:]) // 8, int(place[4], 0)
                cells, later = cells_seen(folder, "main" in kinds[place[2]])
                names = cells.get((offset, width), set())
                # those that the code reads, if it reads any: a nested record's cell, by each step of the way to it
                helped = {cell for cell in names if set(cell.split(".")) <= read_by_helpers(folder)}
                names = {cell for cell in names if set(cell.split(".")) <= read_by(folder)} or names
                if not names or neutral_name(name, offset) or shares_a_word(name, names | later[offset, width] | helped):
                    continue
                line = code.count("\n", 0, match.start(1) + start + len(declarator) - len(declarator.lstrip())) + 1
                listed = ", ".join(sorted({cell.replace(".", "_") for cell in names}))
                found.append((path, line, f"{name} (+0x{offset:X}, {place[3]}) vs FIELD names {listed}"))
    return sorted(set(found))
