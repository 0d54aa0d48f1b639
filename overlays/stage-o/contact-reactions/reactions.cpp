// Contact reactions between a subject record (a0) and one other record (a1): each hands the pair to one or two
// resident contact routines, or to the contact test func_8010A870, and marks the records or ends the running list
// pass.
#include "game/chain_record.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/stage-o/routines.h"

namespace stage_o::contact_reactions {
namespace {

/// The subject of the contact test's hit handling: a hit clears its +0x15C and sets its contact kind.
struct Subject : Actor {
    FIELD(u8, byte_15C, 0x15C)
    FIELD(u8, contact_kind, 0x164)
};

/// What the subject's contact kind becomes after a hit.
constexpr u8 contact_kind_1 = 1;

/// The bit of resident_8001DC9C's answer that, when clear, ends the running pass.
constexpr u32 bit_0x80 = 0x80;

/// The contact test with its hit handling, as the contact search makes its type-71 test: the other record becomes the
/// hit record and its flag +0x29 is set, and the subject's contact kind becomes 1. Answers 1 after a hit, and the
/// scratchpad base after a miss.
Answer test_with_hit_record() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> other{s0};
    constexpr Ref<Subject> subject{s1};

    ROUTINE(0x8010BBB0, 8) {
        frame.open();
        other = a1;
        a2 = other->link_word(0);
        subject = a0;
        CALL(test_support_contact(a0, a1, a2), 0x8010BBD0, 2);
        if (v0 == 0) {
            v0 = scratchpad;
            goto finish;
        }
        BLOCK(0x8010BBD8, 5);
        hit_record_ptr = other;
        subject->byte_15C() = 0;
        subject->contact_kind() = contact_kind_1;
        other->flag_29() = 1;
        v0 = 1;
    finish:
        JOIN(0x8010BBEC, 5);
        return frame.ret();
    }
}

/// After a hit, the subject notes the contact angle in its flag byte +0x2B and the pair goes to resident_80022D08.
/// Answers 0 without a hit, else what resident_80022D08 answers.
Answer note_angle_on_hit() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> subject{s0}, other{s1};

    ROUTINE(0x8010BC00, 7) {
        frame.open();
        subject = a0, other = a1;
        CALL(resident_80022F04(subject, other), 0x8010BC1C, 2);
        a0 = subject;
        if (v0 == 0) goto finish;
        BLOCK(0x8010BC24, 8);
        subject->flag_byte() = to_byte_angle(contact_angle);               // the contact angle shifted right by 4
        CALL(resident_80022D08(a0.as<Actor>(), other, 1, 0), 0x8010BC44);  // the subject, as a0 was left
    finish:
        BLOCK(0x8010BC44, 5);
        return frame.ret();
    }
}

/// The two-step contact: resident_8001F40C's result, when it is not negative, is handed to resident_8001FF7C. Answers
/// a negative result as it is, else what resident_8001FF7C answers.
Answer two_step_contact() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> subject{s0}, other{s1};
    constexpr Int result{v0};

    ROUTINE(0x8010BC58, 8) {
        frame.open();
        subject = a0, other = a1;
        CALL(resident_8001F40C(subject, other, 1), 0x8010BC78, 2);
        if (result < 0) goto finish;
        BLOCK(0x8010BC80, 4);
        CALL(resident_8001FF7C(subject, other, result, 1), 0x8010BC90);
    finish:
        BLOCK(0x8010BC90, 5);
        return frame.ret();
    }
}

/// After a hit, the pair goes to resident_8001DC9C; the running pass ends when bit 0x80 of its answer is clear. Answers
/// 0 without a hit, else the scratchpad base.
Answer react_on_hit() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> subject{s0}, other{s1};

    ROUTINE(0x8010BCA4, 7) {
        frame.open();
        subject = a0, other = a1;
        CALL(resident_80022F04(subject, other), 0x8010BCC0, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010BCC8, 4);
        CALL(resident_8001DC9C(subject, other, 0, 0), 0x8010BCD8, 3);
        {
            const bool bit_set = v0 & bit_0x80;
            v0 = scratchpad;
            if (bit_set) goto finish;
        }
        BLOCK(0x8010BCE4, 1);
        end_walk();
    finish:
        JOIN(0x8010BCE8, 5);
        return frame.ret();
    }
}

/// Marks the other record after a hit. Answers 1 either way.
Answer mark_on_hit() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> other{s0};

    ROUTINE(0x8010BCFC, 5) {
        frame.open();
        other = a1;
        CALL(resident_80022F04(a0.as<Actor>(), other), 0x8010BD10, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010BD18, 1);
        other->flag_byte() = 1;
    finish:
        JOIN(0x8010BD1C, 4);
        v0 = 1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::contact_reactions

BODY(stage_o, func_8010BBB0, stage_o::contact_reactions::test_with_hit_record());
BODY(stage_o, func_8010BC00, stage_o::contact_reactions::note_angle_on_hit());
BODY(stage_o, func_8010BC58, stage_o::contact_reactions::two_step_contact());
BODY(stage_o, func_8010BCA4, stage_o::contact_reactions::react_on_hit());
BODY(stage_o, func_8010BCFC, stage_o::contact_reactions::mark_on_hit());
