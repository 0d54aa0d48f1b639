// The pairing walk of the third list against the first: records of types 0 and 4, and of type 1 with subtype 1, are
// handed with every active first-list record of type 8 to resident_8002423C.
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

enum OuterType { type_0 = 0, type_1 = 1, type_4 = 4 };  // the third-list types that are paired
constexpr int type_1_subtype = 1, inner_type = 8;

constexpr Ref<Actor> outer{s1};  // R, the outer record

/// Answers whether there were any. It reads the list's count before its address. RUN(first, first + 0x58, ...).
Answer pair_with_first_list() {
    constexpr Entry entry{s0};

    SECTION(0) {
        BLOCK(0x00, 6);
        if (!begin_list_a(entry, lists_0, object_pass_cursor, ListStart::count_first)) return done(false);
        do {
            BLOCK(0x18, 9);
            RUN(0x3C, 0x58, visit_next(entry, outer, inner_type, resident_8002423C));
        } while (passed());
        return done(true);
    }
}

Answer pair_by_type() {
    constexpr Int type{v1};

    SECTION(0x8010E174) {
        BLOCK(0x8010E174, 4);
        type = outer->type_02();
        PASS(0x8010E184, 2, type != type_1);
        PASS(0x8010E18C, 2, type < type_1);
        PASS(0x8010E194, 2, type < type_0);
        PASS(0x8010E19C, 2, type > type_1);
        PASS(0x8010E1A4, 2, type > type_1 && type != type_4);
        SELECT(type)
        WHEN(type_1) {
            IF (AT(0x8010E1AC, 4, outer->sub_type_03() != type_1_subtype)) return done();
            RUN(0x8010E1BC, 0x8010E214, pair_with_first_list());
            PASS(0x8010E224, 2, passed());
        }
        WHEN(type_0, type_4) {
            RUN(0x8010E22C, 0x8010E284, pair_with_first_list());
            PASS(0x8010E294, 1, passed());
        }
        return done();
    }
}

Answer walk_third_list_over_first() {
    constexpr Frame frame{48, 16, s3, ra, s6, s5, s4, s2, s1, s0};
    constexpr Entry entry{s3};

    STORES(0x8010E104, 0x8010E118, 0x8010E11C, 0x8010E120, 0x8010E124, 0x8010E128, 0x8010E12C, 0x8010E130, 0x8010E134,
           0x8010E15C, 0x8010E1C4, 0x8010E1E0, 0x8010E234, 0x8010E250);
    ROUTINE(0x8010E0FC, 18) {
        frame.open();
        if (!begin_list_a(entry, lists_2, outer_pass_cursor)) goto finish;
        BLOCK(0x8010E144, 3);
        s2 = scratchpad, s4 = inner_type, s5 = scratchpad, s6 = scratchpad;
        do {
            JOIN(0x8010E150, 9);
            take_next(entry, outer, outer_pass_cursor);
            if (!(outer->flags() & ActorFlag::marked_off)) RUN(0x8010E174, 0x8010E294, pair_by_type());
            JOIN(0x8010E298, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010E2A8, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010E0FC, contacts::walk_third_list_over_first());
