// How an actor wanders inside its home area: it pauses, picks a heading (back toward the area's centre once it stands
// outside nine tenths of the half-size), turns to it and walks a while, and stops at once when the step probe hits or
// the clamp acts at the edge.
// One call is one frame; Actor::sub_state holds the routine's sub-state.
#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/home_range.h"
#include "game/maths.h"
#include "overlays/stage-f/wandering-actor/wandering_actor.h"

namespace stage_f::wandering {
namespace {

// The order matters: choosing and turning move on by adding 1 to the sub-state, so turning must
// follow choosing and walking must follow turning.
enum SubState : u8 { choosing, turning, walking, pausing };

/// Bits of the flag word: why a walk stops.
struct Stop {
    // The walk collects these bits in one word but tests only whether the word is nonzero, so each
    // reason ends the walk in the same way.
    enum : u32 { probe_hit = 1, at_x_edge = 2, at_z_edge = 4 };
};

constexpr Table<u32> walk_codes{
    0x80109808};  // by the code byte (Actor::set_up_code) - 1: the code for resident_80041768 as a walk starts
constexpr u32 walk_code_count = 50;
constexpr int walk_speed = 3072, turn_a2 = 256, third_argument = 8;
constexpr int default_walk_code = 4;

Answer wander_home() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<WanderingActor> self{s1};
    constexpr Ref<SpawnEntry> home{s2};
    constexpr Int stop{s0}, outside{s0}, random_byte{s3}, sub_state{v1}, code{a1};

    ROUTINE(0x8011F190, 12) {
        frame.open();
        self = a0;
        home = self->home();
        sub_state = self->sub_state();
        v0 = 1;
        if (sub_state == turning) goto turn;
        v0 = s32(sub_state) < 2;
        RUN(0x8011F1C0, 0x8011F1EC, section::pass_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(choosing) {
            goto choose;
        }
        WHEN(walking) {
            goto walk;
        }
        WHEN(pausing) {
            goto pause;
        }
        goto leave;

    choose:
        BLOCK(0x8011F1F4, 2);
        CALL(resident_rand(), 0x8011F1FC, 2);
        random_byte = v0 & 0x7F;
        CALL(resident_rand(), 0x8011F204, 6);
        // The timer becomes 16 to 47 frames, and it serves either as the length of the pause or as
        // that of the walk, whichever the next test chooses.
        self->timer() = (v0 & 0x1F) + 16;
        // Bits 0x60 are both clear for 32 of the 128 values, so about one choice in four sets off
        // and the others pause again. Past this test random_byte is 0 to 31, which is just the
        // range of a heading.
        if (!(random_byte & 0x60)) goto measure;
        BLOCK(0x8011F21C, 3);
        self->sub_state() = pausing;
        goto leave;

        // Nine tenths of the half-size tell whether the actor has strayed; where they round to 0 the actor is put
        // back on the edge itself.
    measure:
        BLOCK(0x8011F228, 14);
        // A half-size of 100 gives a limit of 90. A half-size of 1 gives 9 / 10 = 0, and then the
        // half-size itself serves as the limit.
        a2 = divide_by<10>(9 * s32(home->half_size()));
        a3 = s16(a2) != 0 ? s16(a2) : s16(home->half_size());
        outside = 0;
        // An axis whose bit is clear is not measured here, nor is it clamped during the walk.
        if (!(self->byte_5F() & Byte5F::along_x)) goto measure_z;
        BLOCK(0x8011F260, 28);
        if (s32(a3) < distance_from_home_of(home->home_x(), self->x())) {
            if (s16(a2) == 0) self->x() = home_range_edge_of(home->home_x(), self->x(), home->half_size());
            outside = 1;
        }
    measure_z:
        JOIN(0x8011F2D0, 4);
        if (!(self->byte_5F() & Byte5F::along_z)) goto decide;
        BLOCK(0x8011F2E0, 24);
        if (s32(a3) < distance_from_home_of(home->home_z(), self->z())) {
            if (s16(a2) == 0) self->z() = home_range_edge_of(home->home_z(), self->z(), home->half_size());
            outside = 1;
        }
    decide:
        JOIN(0x8011F340, 3);
        if (outside != 0) goto toward_centre;
        BLOCK(0x8011F34C, 14);
        // Headings count 32 to a turn. A variant with any_heading takes the random one; the others
        // walk along an axis for twice the time, with heading 0 or 16, or 8 or 24 when along_z is
        // set. If both axis bits are set, z decides the heading.
        if ((self->byte_5F() & Byte5F::variant_mask) == Byte5F::any_heading) {
            self->chosen_heading() = random_byte;
        } else {
            self->timer() = u16(self->timer()) * 2;
            v0 = (self->half_turn() & 1) << 4;
            self->chosen_heading() = v0;
            if (self->byte_5F() & Byte5F::along_z) self->chosen_heading() = v0 + 8;
        }
        goto chosen;
    toward_centre:
        BLOCK(0x8011F3C4, 7);
        CALL(atan2_of_differences(self->z(), home->home_z(), home->home_x(), self->x()), 0x8011F3E0, 12);
        // The angle 0 to 4095 is cut down to a heading of 0 to 31: 1000 gives 7, which the turn
        // later aims at as 7 << 7 = 896.
        v0 = (v0 & 0xFFF) / 128;
        self->chosen_heading() = v0;
        // An actor bound to an axis keeps the half of the turn that leads inward, so its later
        // walks go on that way until it strays at the other end. Heading 20 stores 1, and the next
        // choice inside is then 16 or 24.
        if ((self->byte_5F() & Byte5F::variant_mask) != Byte5F::any_heading) self->half_turn() = (v0 >> 4) & 1;
    chosen:
        JOIN(0x8011F410, 4);
        self->sub_state() = self->sub_state() + 1;
        goto leave;

    turn:
        BLOCK(0x8011F420, 5);
        CALL(resident_80041438(self, self->chosen_heading() << 7, turn_a2), 0x8011F434, 2);
        // An answer of 0 keeps the actor in this sub-state, and the turn goes on next frame.
        if (v0 == 0) goto leave;
        BLOCK(0x8011F43C, 5);
        v0 = self->set_up_code() - 1;
        // The comparison is unsigned, so a code byte of 0 becomes a huge index after the
        // subtraction and takes the default code instead of reading before the table.
        if (u32(v0) >= walk_code_count) goto any_other_code;
        BLOCK(0x8011F450, 8);
        JUMP(walk_codes[v0])
        CASE(0x8011F470, 2) {
            code = 24;
            goto start_walk;
        }
        CASE(0x8011F478, 2) {
            code = 51;
            goto start_walk;
        }
        CASE(0x8011F480, 2) {
            code = 35;
            goto start_walk;
        }
        ALSO(0x8011F488);
        END_JUMP
    any_other_code:
        BLOCK(0x8011F488, 1);
        code = default_walk_code;
    start_walk:
        JOIN(0x8011F48C, 3);
        CALL(resident_80041768(self, code, third_argument), 0x8011F498, 6);
        self->speed() = walk_speed;
        self->sub_state() = self->sub_state() + 1;
        goto leave;

        // The walk calls resident_80074590 once each time its watched half, +4 of the record at +0x38, turns nonzero.
    walk:
        BLOCK(0x8011F4B0, 6);
        // The edge_memory bit holds back repeated calls: for a watched half of 0, 5, 5, 0, 3 on
        // successive frames the call is made on the second and the fifth.
        if (self->record_38()->watched_half() == 0) goto watched_down;
        BLOCK(0x8011F4C8, 3);
        if (self->byte_5F() & Byte5F::edge_memory) goto count_down;
        BLOCK(0x8011F4D4, 8);
        CALL(resident_80074590(0, 0, 0), 0x8011F4F4, 4);
        self->byte_5F() = self->byte_5F() | Byte5F::edge_memory;
        goto count_down;
    watched_down:
        BLOCK(0x8011F504, 3);
        self->byte_5F() = self->byte_5F() & ~Byte5F::edge_memory;
    count_down:
        JOIN(0x8011F510, 4);
        self->timer() = v0 = u16(self->timer()) - 1;
        // When the time runs out the sub-state changes but control still falls through to the
        // step, so the actor moves once more in this frame. The pause that follows lasts 0 to 31.
        if (s16(v0) > 0) goto step;
        BLOCK(0x8011F520, 3);
        CALL(resident_80041768(self, self->set_up_code(), third_argument), 0x8011F52C, 2);
        CALL(resident_rand(), 0x8011F534, 4);
        self->timer() = v0 & 0x1F;
        self->sub_state() = pausing;
    step:
        JOIN(0x8011F544, 3);
        CALL(step_ahead(self, 1), 0x8011F550, 5);
        stop = v0;
        if (!(self->byte_5F() & Byte5F::along_x)) goto clamp_z;
        BLOCK(0x8011F564, 26);
        // The clamp uses the full half-size, while a new walk turns back from nine tenths of it.
        // With a half-size of 100, an actor that ends its walk at 95 was not stopped by the edge,
        // yet its next walk heads for the centre.
        if (home->half_size() < distance_from_home_of(home->home_x(), self->x())) {
            self->x() = home_range_edge_of(home->home_x(), self->x(), home->half_size());
            stop = stop | Stop::at_x_edge;
        }
    clamp_z:
        JOIN(0x8011F5CC, 3);
        if (!(self->byte_5F() & Byte5F::along_z)) goto probe;
        BLOCK(0x8011F5D8, 22);
        if (home->half_size() < distance_from_home_of(home->home_z(), self->z())) {
            self->z() = home_range_edge_of(home->home_z(), self->z(), home->half_size());
            stop = stop | Stop::at_z_edge;
        }
    probe:
        JOIN(0x8011F630, 2);
        // The probe comes after both clamps, so it works on the position that the actor keeps for
        // this frame.
        CALL(grid_ground_probe(self), 0x8011F638, 2);
        if (stop == 0) goto leave;
        BLOCK(0x8011F640, 3);
        CALL(resident_80041768(self, self->set_up_code(), third_argument), 0x8011F64C, 2);
        CALL(resident_rand(), 0x8011F654, 5);
        // A blocked walk draws a pause of 0 to 63. If the timer ran out in the same frame, this
        // replaces the shorter pause set above.
        self->timer() = v0 & 0x3F;
        self->sub_state() = pausing;
        goto leave;

    pause:
        BLOCK(0x8011F668, 7);
        self->timer() = v0 = u16(self->timer()) - 1;
        // The signed test also ends a pause that was drawn as 0: the count goes to -1 and the
        // actor chooses again on the next frame.
        if (s16(v0) > 0) goto leave;
        BLOCK(0x8011F684, 1);
        self->sub_state() = choosing;
    leave:
        JOIN(0x8011F688, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::wandering

BODY(stage_f, func_8011F190, stage_f::wandering::wander_home());
