// The emitters of an actor of the third group, at the actor and its part records.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

// Starts effects for an actor while its run gate is nonzero. One routine places a record 120 units
// in front of the actor, and only when a scratch counter is divisible by 8. The other takes a kind
// and a part index, and builds a position from the actor, the part or both before passing it on.
constexpr Frame frame{32, 16, s0, s1, ra};

struct AheadRecord : EffectActor {
    FIELD(s32, word_54, 0x54)
};

/// A record from resident_8003116C, 120 units ahead of the actor along its heading, at the height of its first part
/// record.
Answer record_ahead_body() {
    constexpr int value_2319 = 2319, ahead = 120;
    constexpr Ref<ThirdGroupObject> self{s1};
    constexpr Ref<AheadRecord> new_record{s0};
    constexpr Int cosine{v0}, sine{v0};

    ROUTINE(0x801379BC, 8) {
        frame.open();
        self = a0;
        IF (self->run_gate(), AND(0x801379DC, 6, scratch_1F80017C % 8 == 0)) {
            BLOCK(0x801379F4, 3);
            CALL(resident_8003116C(value_2319, self->position(), spawn_offset), 0x80137A00, 3);
            if ((new_record = v0)) {
                BLOCK(0x80137A0C, 8);
                new_record->y() = self->part_0()->y();
                CALL(resident_cos(self->heading()), 0x80137A2C, 10);
                // The cosine carries 12 fraction bits: at heading 0 it is 4096, and 4096 * 120 >>
                // 12 is 120. It shares v0 with the sine, so it has to be used before the next
                // call.
                new_record->x() += cosine * ahead >> 12;
                CALL(resident_sin(self->heading()), 0x80137A54, 10);
                // The sign is applied before the shift, which rounds down: a sine of 1 gives -120
                // >> 12, or -1, not 0.
                new_record->z() += -sine * ahead >> 12;
                new_record->word_54() = self->vertical_level();
            }
        }
        JOIN(0x80137A7C, 5);
        return frame.ret();
    }
}

/// (actor, part, StartKind)
Answer start_by_kind_body() {
    constexpr Frame frame_48{48, 40, ra};
    constexpr int value_8 = 8, value_7 = 7;
    constexpr Ref<ThirdGroupObject> self{a3};
    constexpr Int part{a1}, kind{a2}, value_5A{a2};  // the last: func_8011BD98's value for +0x5A
    constexpr LocalRecord<Position> vector{16};
    constexpr LocalRecord<ShortVector> point{32};

    ROUTINE(0x80137B18, 7) {
        frame_48.open();
        self = a0;
        v0 = 1;
        // With the gate at zero the answer is the 1 just stored, and nothing is started.
        if (!self->run_gate()) goto finish;
        BLOCK(0x80137B34, 7);
        SELECT(kind)
        WHEN(StartKind::kind_0) {
            BLOCK(0x80137B6C, 15);
            vector->x() = self->x();
            vector->z() = self->z();
            vector->y() = self->part(part)->y();
            CALL(resident_80074590(cue_code, 0, 0), 0x80137BA8, 2);
            CALL(resident_800315D4(vector), 0x80137BB0, 2);
            goto finish;
        }
        WHEN(StartKind::kind_1, StartKind::kind_2) {
            BLOCK(0x80137BB8, 10);
            point->x() = self->x();
            point->z() = self->z();
            // This overwrites kind, which lives in the same register a2, so kind cannot be tested
            // from here on.
            value_5A = 10;
        }
        WHEN(StartKind::kind_3) {
            BLOCK(0x80137BEC, 17);
            point->x() = self->part(part)->x();
            point->z() = self->part(part)->z();
            value_5A = 16;
        }
        else goto finish;
        // Kinds 1 to 3 meet here with x and z of point filled in; kind 0 has already left, because
        // it fills vector instead.
        JOIN(0x80137C30, 3);
        point->y() = self->vertical_level();
        CALL(spawn_effect_record(value_8, point, value_5A, self), 0x80137C3C, 4);
        CALL(resident_80074590(value_7, 7, -40), 0x80137C4C);
    finish:
        BLOCK(0x80137C4C, 4);
        return frame_48.ret();
    }
}

}  // namespace

BODY(stage_a, func_801379BC, record_ahead_body());
BODY(stage_a, func_80137B18, start_by_kind_body());
