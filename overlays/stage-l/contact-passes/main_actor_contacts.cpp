// The main actor against the active records of the first list: when the contact test with a kind-208 record answers
// nonzero, the main actor's direction byte is set from contact_angle and resident_80022D08 is called; a record of kind
// 210 is also written 2 in +0 and 1 in +0x5F after such a contact test, and a kind-105 record has a reaction of its
// own.
// The two reactions also stand on their own, for one pair of records, where handler tables or the resident program
// reach them.
#include "game/compare_tree.h"
#include "overlays/stage-l/contact-passes/contact_passes.h"

namespace stage_l::contact_passes {
namespace {

/// What a kind-210 record is left with after a contact test that answers nonzero: +0 and +0x5F.
constexpr u8 kind_210_byte_00 = 2, kind_210_byte_5F = 1;

/// a0: the reacting actor, the main actor as the stage object pass calls it. v0 is left with the last count read, 0.
Answer main_actor_contact_pass() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<MainActor> actor{s1};
    constexpr Entry list_pointer{s2};
    constexpr Ref<Actor> entry{s0};
    constexpr Int kind{v1};

    ROUTINE(0x80109DB8, 17) {
        frame.open();
        list_pointer = lists_0->list_a();
        v0 = lists_0->count_a();
        object_pass_cursor = v0;
        actor = a0;
        if (u8(v0) == 0) goto finish;
        BLOCK(0x80109DFC, 4);
        s3 = s4 = scratchpad, s5 = area_number.address;  // progress_800BFAD7 is read through area_number's page
        do {
            JOIN(0x80109E0C, 9);
            if (!take_taking_part(list_pointer, entry)) goto next;
            BLOCK(0x80109E30, 4);
            kind = entry->kind();
            RUN(0x80109E40, 0x80109E64,
                section::pass_split_tree_of_three_keys(kind, FirstListKind::kind_208, FirstListKind::kind_105,
                                                       FirstListKind::kind_210));
            SELECT(kind)
            WHEN(FirstListKind::kind_208) {
                BLOCK(0x80109E6C, 3);
                CALL(resident_80022F04(actor, entry), 0x80109E78, 2);
                if (v0 == 0) goto next;
                BLOCK(0x80109E80, 8);
                actor->direction_byte() = to_byte_angle(contact_angle);
                CALL(resident_80022D08(actor, entry, 1, 1), 0x80109EA0, 2);
            }
            WHEN(FirstListKind::kind_210) {
                BLOCK(0x80109EA8, 3);
                CALL(resident_80022F04(actor, entry), 0x80109EB4, 2);
                if (v0 == 0) goto next;
                BLOCK(0x80109EBC, 4);
                if (progress_800BFAD7 != 0) goto kind_210_marks;
                BLOCK(0x80109ECC, 8);
                actor->direction_byte() = to_byte_angle(contact_angle);
                CALL(resident_80022D08(actor, entry, 1, 1), 0x80109EEC);
            kind_210_marks:
                BLOCK(0x80109EEC, 5);
                entry->flags() = kind_210_byte_00;
                entry->mark_5F() = kind_210_byte_5F;
            }
            WHEN(FirstListKind::kind_105) {
                BLOCK(0x80109F00, 3);
                CALL(react_to_object_record(actor, entry), 0x80109F0C);
            }
        next:
            BLOCK(0x80109F0C, 4);
        } while ((v0 = object_pass_cursor) != 0);
    finish:
        BLOCK(0x80109F1C, 10);
        return frame.ret();
    }
}

/// a0: the reacting actor, a1: the other record. v0: 0 when the contact test fails, else what resident_80022D08
/// answers.
Answer kind_208_reaction() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> actor{s0};
    constexpr Ref<Actor> other{s1};

    ROUTINE(0x8010A4C8, 7) {
        frame.open();
        actor = a0, other = a1;
        CALL(resident_80022F04(actor, other), 0x8010A4E4, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010A4EC, 8);
        actor->direction_byte() = to_byte_angle(contact_angle);
        CALL(resident_80022D08(actor, other, 1, 1), 0x8010A50C);
    finish:
        BLOCK(0x8010A50C, 5);
        return frame.ret();
    }
}

/// a0: the reacting actor, a1: the other record. v0: 1 when the reaction was applied; when the contact test fails it
/// holds what the way out loaded.
Answer kind_210_reaction() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> actor{s0};
    constexpr Ref<Actor> other{s1};

    ROUTINE(0x8010A520, 7) {
        frame.open();
        actor = a0, other = a1;
        CALL(resident_80022F04(actor, other), 0x8010A53C, 2);
        {
            const bool in_contact = v0 != 0;
            // In the delay slot: the upper half of progress_800BFAD7's address, which stays when the contact test
            // fails.
            v0 = (progress_800BFAD7.address + 0x8000) & 0xFFFF0000;
            if (!in_contact) goto finish;
        }
        BLOCK(0x8010A544, 5);
        if (progress_800BFAD7 != 0) goto kind_210_marks;
        BLOCK(0x8010A558, 8);
        actor->direction_byte() = to_byte_angle(contact_angle);
        CALL(resident_80022D08(actor, other, 1, 1), 0x8010A578);
    kind_210_marks:
        BLOCK(0x8010A578, 4);
        other->flags() = kind_210_byte_00;
        other->mark_5F() = kind_210_byte_5F;
        v0 = 1;
    finish:
        JOIN(0x8010A588, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::contact_passes

BODY(stage_l, func_80109DB8, stage_l::contact_passes::main_actor_contact_pass());
BODY(stage_l, func_8010A4C8, stage_l::contact_passes::kind_208_reaction());
BODY(stage_l, func_8010A520, stage_l::contact_passes::kind_210_reaction());
