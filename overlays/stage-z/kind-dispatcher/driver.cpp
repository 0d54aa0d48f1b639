// The driver of the nine-kind class: its set-up and per-frame steps, picked by kind through tables in the overlay's
// data, and the release of a record.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/kind-dispatcher/kind_object.h"

namespace stage_z::kind_object {
namespace {

// A record's lifecycle byte decides what one call does: set-up, one frame step or release. Set-up
// and frame step both use the kind byte as an index into a table of code addresses, after checking
// that it is below 9. The sections open no stack frame of their own: drive_body opens it and loads
// self from a0 before running them, and they all work on that register. The lifecycle byte is read
// once on entry, so a record's set-up and its first frame step fall in separate calls.
constexpr Table<u32> set_up_table{0x80109F90}, per_frame_table{0x80109FB8};
constexpr Ref<KindObject> self{s0};

/// A record of this kind writes 3 to its parent's lifecycle byte when it is released.
constexpr u8 kind_7 = 7;

/// The value for resident_80051B70 (85 or 86) and the variant follow progress_800BFA11 and progress_800BF92E.
Answer progress_set_up() {
    SECTION(0x801324F8) {
        BLOCK(0x801324F8, 7);
        // 86 needs both tests to pass: progress_800BFA11 at 2 or more, and progress_800BF92E not
        // 255. With 3 and 0 the record gets 86 and variant 1; with 3 and 255, or with 1 and 0, it
        // gets 85 and variant 0.
        if (progress_800BFA11 < value_86_progress) goto takes_85;
        BLOCK(0x80132514, 4);
        if (progress_800BF92E == progress_255) goto takes_85;
        BLOCK(0x80132524, 1);
        BLOCK(0x8013253C, 2);
        CALL(resident_80051B70(self, argument_12, value_86), 0x80132544, 2);
        self->variant_byte() = 1;
        goto picked;
    takes_85:
        BLOCK(0x80132528, 3);
        CALL(resident_80051B70(self, argument_12, value_85), 0x80132534, 2);
        self->variant_byte() = 0;
    picked:
        BLOCK(0x8013254C, 7);
        mark_progress_set_up(self);
        return done();
    }
}

Answer take_random_pose() {
    constexpr Int random{v0};

    SECTION(0x80132570) {
        BLOCK(0x80132570, 4);
        self->resource() = resource_800ECF80;
        CALL(resident_rand(), 0x80132580, 6);
        // random is v0, the register in which resident_rand answers, so a draw has to be used
        // before another call replaces it. A draw of 6 gives 6 & 3 = 2 and so number 16; the range
        // is 14 to 17.
        CALL(resident_80077B38(self, table_80140E40, first_pose_number + (random & 3)), 0x80132598, 8);
        clear_for_pose(self);
        CALL(resident_rand(), 0x801325B8, 9);
        // The variant, 0 to 3, comes from the second draw alone, so it need not match the pose
        // number.
        take_pose(self, random);
        return done();
    }
}

Answer set_up() {
    constexpr Int kind{v1};

    SECTION(0x8013246C) {
        BLOCK(0x8013246C, 5);
        kind = self->kind_byte();
        // Running is stored before the kind is checked, so a record with kind 9 or more is not set
        // up again on the next call; run_frame_step then turns it away by the same check.
        self->lifecycle_byte() = Life::running;
        if (word(kind) >= kind_count) return done();
        BLOCK(0x80132480, 8);
        JUMP_OUT(set_up_table[kind])
        CASE(0x801324A0, 2) CALL(routine::set_up_three_parts(self), 0x801324A8, 2);
        CASE(0x801324B0, 2) CALL(routine::set_up_with_random_angle(self), 0x801324B8, 2);
        CASE(0x801324C0, 3) CALL(routine::set_up_parts_from(self, 0), 0x801324CC, 2);
        CASE(0x801324D4, 2) CALL(routine::set_up_listed_parts(self), 0x801324DC, 2);
        CASE(0x801324E4, 3) CALL(routine::set_up_parts_from(self, 3), 0x801324F0, 2);
        WHEN(moved(0x801324F8)) RUN(0x801324F8, 0x8013254C, progress_set_up());
        CASE(0x80132568, 2) self->parent() = nullptr;
        WHEN(moved(0x80132570)) RUN(0x80132570, 0x801325B8, take_random_pose());
        END_JUMP
        return done();
    }
}

Answer run_frame_step() {
    constexpr Int kind{v1};

    SECTION(0x801325DC) {
        BLOCK(0x801325DC, 5);
        kind = self->kind_byte();
        if (word(kind) >= kind_count) return done();
        BLOCK(0x801325F0, 7);
        JUMP(per_frame_table[kind])
        CASE(0x8013260C, 6) {
            // Both early returns leave byte_01 as it was; this case sets it to 1 only after
            // calling resident_800517F8.
            if (progress_800BF816 == 0) return done();
            BLOCK(0x80132624, 4);
            if (progress_800BF817 != 3) return done();
            BLOCK(0x80132634, 2);
            CALL(resident_800517F8(self), 0x8013263C, 3);
            self->byte_01() = 1;
        }
        CASE(0x80132648, 2) CALL(routine::rise_and_spread(self), 0x80132650, 2);
        CASE(0x80132658, 2) CALL(routine::rise_801316C4(self), 0x80132660, 2);
        CASE(0x80132668, 2) CALL(routine::step_main_actor_states(self), 0x80132670, 2);
        CASE(0x80132678, 2) CALL(routine::arc_with_parts(self), 0x80132680, 2);
        CASE(0x80132688, 2) CALL(routine::emit_while_flagged(self), 0x80132690, 2);
        CASE(0x80132698, 2) CALL(routine::trigger_on_main_actor(self), 0x801326A0, 2);
        CASE(0x801326A8, 2) CALL(routine::arc_with_z_speed(self), 0x801326B0, 2);
        WHEN(moved(0x801326E4)) {
        }  // the exit itself
        END_JUMP
        return done();
    }
}

/// A kind-7 record first writes 3 to its parent's lifecycle byte.
Answer release() {
    constexpr Ref<Actor> parent{v0};

    SECTION(0x801326B8) {
        BLOCK(0x801326B8, 4);
        if (self->kind_byte() == kind_7) {
            BLOCK(0x801326C8, 4);
            parent = self->parent();
            // With a null parent the write is skipped and the record itself is still released.
            if (parent) {
                BLOCK(0x801326D8, 1);
                parent->lifecycle_byte() = Life::release;
            }
        }
        JOIN(0x801326DC, 2);
        return leave_to_callee(resident_8007A624(self), 0x801326E4);
    }
}

Answer drive_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1};

    ROUTINE(0x80132418, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life != Life::running) {
            RUN(0x80132438, 0x80132464, section::pass_tree_of_four(life));
            // A lifecycle value other than set-up, running or release matches no branch, and the
            // call goes straight to the exit.
            SELECT(life)
            WHEN(Life::set_up) RUN(0x8013246C, 0x801325B8, set_up());
            WHEN(Life::release) RUN(0x801326B8, 0x801326DC, release());
        } else {
            RUN(0x801325DC, 0x801326B0, run_frame_step());
        }
        BLOCK(0x801326E4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::kind_object

BODY(stage_z, func_80132418, kind_object::drive_body());
