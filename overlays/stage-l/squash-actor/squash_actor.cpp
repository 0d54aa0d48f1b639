// The squash actor: a two-part actor whose first part's y scale squashes to 0 and stretches back each time something
// sets its trigger flag. While the trigger reads exactly 1, its halfword +0x84 follows the squash.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

/// Values of the active step (+5) while the actor is active.
enum Step { waiting, squashing, stretching };

constexpr int part_count = 2, value_2 = 2, y_shift = 256, scale_step = 512, scale_value_base = 256;
constexpr int gated_byte_3 = 7;  // in byte +3: the closing calls stop once progress_800BF850 reaches 2
constexpr int part_a1 = 12;      // of resident_80051B04
constexpr u8 trigger_1 = 1;      // any other nonzero trigger squashes it without moving +0x84

constexpr Array<PartDescription> part_table{0x8011CFB4};

/// The squash actor's record, beside the fields that Actor names.
struct SquashActor : Actor {
    FIELD(s16, scale_value, 0x84)  // from how far the first part is squashed, while the trigger reads 1
};

// Its trigger is Actor::trigger_flag_29, which others set and a stretch's end clears.
constexpr Ref<SquashActor> self{s2};

/// Builds the two parts; an actor that finds object_stack_count below 2 is parked at once.
Answer set_up() {
    constexpr Cursor<PartDescription> description{s1};
    constexpr Ref<Actor> links{s0};  // the actor, moved on so that part(0) is the link to fill
    constexpr Ref<Part> fresh{v0};
    constexpr Int built{s3};

    SECTION(0x80115300) {
        BLOCK(0x80115300, 8);
        self->part_count() = part_count;
        if (object_stack_count < part_count) {
            BLOCK(0x80115320, 3);
            self->main_state() = Life::parked;
            return done();
        }
        BLOCK(0x8011532C, 30);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->byte_09() = value_2;
        set_halves_80_to_86(self, 114, 228, scale_value_base, 1056);
        set_xyz_halves(self->halves_B8());
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->trigger_flag_29() = 0;
        self->main_state() = Life::active;
        self->y() -= y_shift;
        built = 0, description = part_table, links = self, s4 = fixed_one;
        if (s32(built) < s32(self->part_count())) {
            do {
                BLOCK(0x801153A4, 2);
                CALL(resident_8007AAE8(), 0x801153AC, 38);
                links->part(0) = fresh;
                fresh->parent_index() = description->half_00();
                fresh->offset_x() = description->offset()->x();
                fresh->offset_y() = description->offset()->y() + y_shift;
                fresh->offset_z() = description->offset()->z();
                fresh->half_08() = 0;
                fresh->half_0A() = 0;
                fresh->half_0C() = 0;
                set_xyz_halves(fresh->scale(), s4);
                built = built + 1;
                CALL(resident_80051B04(fresh, part_a1, description->half_08()), 0x80115444, 5);
                ++description, links += 4;
            } while (s32(built) < s32(self->part_count()));
        }
        BLOCK(0x80115458, 2);
        CALL(resident_8004766C(self), 0x80115460, 2);
        CALL(resident_80048750(self), 0x80115468, 6);
        self->heading() = u16(u16(heading_source) + 0x800);
        return done();
    }
}

/// One active step; answers whether +0x84 is to follow the scale.
Answer active_step() {
    constexpr Int step{v1};

    SECTION(0x80115480) {
        BLOCK(0x80115480, 4);
        step = self->active_step();
        RUN(0x80115490, 0x801154B0, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(waiting) {
            BLOCK(0x801154B8, 4);
            if (self->trigger_flag_29()) {
                BLOCK(0x801154C8, 2);
                self->active_step() = squashing;
            }
            JOIN(0x801154D0, 2);
            self->scale_value() = 0;
            return done(false);
        }
        WHEN(squashing) {
            BLOCK(0x801154D8, 11);
            if (u16(self->part(0)->scale_y() -= scale_step) < scale_step) {
                BLOCK(0x80115504, 5);
                ++self->active_step();
            }
        }
        WHEN(stretching) {
            BLOCK(0x80115518, 11);
            if (u16(self->part(0)->scale_y() += scale_step) >= fixed_one) {
                BLOCK(0x80115544, 5);
                self->part(0)->scale_y() = fixed_one;
                self->active_step() = waiting;
                self->trigger_flag_29() = 0;
            }
        }
        else return done(false);
        return done(true);
    }
}

/// The value of +0x84, from how far the first part is squashed.
Answer scale_value() {
    SECTION(0x80115558) {
        JOIN(0x80115558, 4);
        if (self->trigger_flag_29() != trigger_1) return done();
        BLOCK(0x80115568, 12);
        self->scale_value() = divide_by<6>(scale_value_base - (u16(self->part(0)->scale_y()) >> 4));
        return done();
    }
}

/// Calls resident_8007703C and, if byte +1 is nonzero, resident_80051844, unless byte +3 is 7 and progress_800BF850 is
/// 2 or more.
Answer closing_calls() {
    SECTION(0x80115598) {
        JOIN(0x80115598, 4);
        if (self->byte_03() == gated_byte_3) {
            BLOCK(0x801155A8, 6);
            if (u32(progress_800BF850) >= 2) return done();
        }
        BLOCK(0x801155C0, 2);
        CALL(resident_8007703C(self), 0x801155C8, 4);
        if (self->byte_01()) {
            BLOCK(0x801155D8, 2);
            CALL(resident_80051844(self), 0x801155E0, 2);
        }
        return done();
    }
}

Answer squash_actor() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int main_state{a0};  // as read at entry, through the dispatch and the active steps

    ROUTINE(0x8011529C, 12) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801152CC, 0x801152F8, section::pass_tree_of_four(main_state));
        SELECT(main_state)  // Life::idle and any value past Life::parked return
        WHEN(Life::set_up) RUN(0x80115300, 0x80115468, set_up());
        WHEN(Life::active) {
            RUN(0x80115480, 0x80115544, active_step());
            if (passed()) RUN(0x80115558, 0x80115568, scale_value());
            RUN(0x80115598, 0x801155E0, closing_calls());
        }
        WHEN(Life::parked) {
            BLOCK(0x801155E8, 2);
            CALL(resident_8007A624(self), 0x801155F0);
        }
        BLOCK(0x801155F0, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_l, func_8011529C, squash_actor());
