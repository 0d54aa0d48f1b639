// The reactive prop: an object kind of five variants that stays idle until code outside it puts it into state 2, where
// its action acts on trigger code 6. Variants 0 and 4 pulse their vertical scale, 1 and 3 collapse, and 2 runs its
// event action; variant 2 also places itself at the midpoint of the two records that the main actor points to at +0xD0
// and +0xDC.
#pragma once

#include "game/camera.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_e::reactive_prop {

/// Values of the prop's main state.
enum PropState : u8 { set_up, idle, action, ending };

/// Values of the prop's variant byte.
enum Variant : u8 { prop_variant_0, prop_variant_1, prop_variant_2, prop_variant_3, prop_variant_4, variant_count };

/// The prop companion of variant 4; step 0 of variant 4's pulse writes 1 to its byte +0xBF.
struct PropCompanion : Actor {
    FIELD(u8, byte_BF, 0xBF)
};

/// The prop's part record: +0x3A is its squash value, 4096 for the parts that func_80113D44 sets up.
struct PropPart : Part {
    FIELD(u16, squash_value, 0x3A)
};

struct ReactiveProp : Actor {
    FIELD(u8, trigger_code,
          0x05)  // the actions act on trigger code 6; variant 2 keeps its placing step here while idle
    FIELD(u8, action_step, 0x06)
    TABLE(u8, cleared_at_set_up, 0x18)  // three bytes, which the variant-2 prop's set-up clears, the last first
    FIELD(Ptr<PropCompanion>, prop_companion, 0x10)
    FIELD(u8, flag_byte, 0x2B)  // cleared at the end of set-up and of every idle and action run
    FIELD(u16, countdown, 0x40)
    FIELD(s16, base_extent, 0x60)     // variants 0 and 4
    FIELD(s16, prop_extent_80, 0x80)  // the prop extents, which each variant's set-up writes
    FIELD(s16, prop_extent_82, 0x82)
    FIELD(s16, prop_extent_84, 0x84)  // the scale-pulse actions rewrite +0x84 and +0x86
    FIELD(s16, prop_extent_86, 0x86)
    FIELD(Ptr<PropPart>, prop_part, 0xC0)
};

inline constexpr u8 trigger_code_6 = 6;
inline constexpr s32 set_up_argument = 12;  // resident_80051B70's a1
inline constexpr u8 midpoint_value = 23;    // of progress_800BF9FA: the idle variant-2 prop follows the midpoint
inline constexpr u8 bit_0x02 = 0x02;

/// Half the sum, rounded toward zero, as the compiled code forms it.
inline s32 halved(s32 sum) { return (sum + s32(u32(sum) >> 31)) >> 1; }

// Each axis is placed from both records afresh, and only its integer half is written.
inline void place_x_at_midpoint(Ptr<ReactiveProp> self) {
    const Ptr<Actor> at_D0 = main_actor->record_D0(), at_DC = main_actor->record_DC();
    const s32 a = at_D0->fine_x(), b = at_DC->fine_x();
    self->x() = halved(s32(u32(a) + u32(b)));
}
inline void place_y_at_midpoint(Ptr<ReactiveProp> self) {
    const Ptr<Actor> at_D0 = main_actor->record_D0(), at_DC = main_actor->record_DC();
    const s32 a = at_D0->fine_y(), b = at_DC->fine_y();
    self->y() = halved(s32(u32(a) + u32(b)));
}
inline void place_z_at_midpoint(Ptr<ReactiveProp> self) {
    const Ptr<Actor> at_D0 = main_actor->record_D0(), at_DC = main_actor->record_DC();
    const s32 a = at_D0->fine_z(), b = at_DC->fine_z();
    self->z() = halved(s32(u32(a) + u32(b)));
}

/// Lowers the part's squash value by 1024; true once the part read afresh shows less than 1024.
inline bool squash(Ptr<ReactiveProp> self) {
    constexpr u16 squash_step = 1024;
    const Ptr<PropPart> part = self->prop_part();
    part->squash_value() = u16(part->squash_value()) - squash_step;
    return u16(self->prop_part()->squash_value()) < squash_step;
}

/// The extent update: +0x86 and then +0x84 = base extent × vertical scale / 4096, rounded toward zero.
inline void scale_extents(Ptr<ReactiveProp> self) {
    const s32 base = self->base_extent();
    const u16 scale = self->scale_y();
    s32 extent = mul(base, scale);
    if (extent < 0) extent += 4095;
    extent >>= 12;
    self->prop_extent_86() = extent;
    self->prop_extent_84() = extent;
}

/// Returns the prop to its idle state: 1 in +0 and 1 in +4.
inline void back_to_idle(Ptr<ReactiveProp> self) {
    self->activity() = ActorFlag::bit_0x01;
    self->main_state() = idle;
}

inline Call call_80027144_with_part(Ptr<ReactiveProp> self, s32 third, s32 fourth) {
    return resident_80027144(self->prop_part()->word_40(), self->position(), third, fourth);
}

inline constexpr Int code{v1}, step{v1};

/// Variant 2's placing step while idle: it follows the midpoint while the progress byte 0x800BF9FA is 23 and
/// otherwise goes to a fixed point once. Passes when the call of resident_8007778C is to follow. The test for code 1
/// runs in the caller's block: RUN(first, first + 0xA8, ...); both ways on reach the call of resident_8007778C at
/// first + 0xD8.
inline Answer place_variant_2_prop(Ptr<ReactiveProp> self) {
    constexpr s32 fixed_x = 0x46E60000, fixed_y = s32(0xE53E0000), fixed_z = 0x23400000;

    SECTION(0) {
        code = self->trigger_code();
        if (code == 1) return done(true);
        BLOCK(0x00, 2);
        if (code != 0) return done(false);
        BLOCK(0x08, 5);
        if (progress_800BF9FA != midpoint_value) goto fixed_point;
        BLOCK(0x1C, 35);
        self->activity() = ActorFlag::flag_0x02;
        place_x_at_midpoint(self);
        place_y_at_midpoint(self);
        place_z_at_midpoint(self);
        return done(true);
    fixed_point:
        BLOCK(0xA8, 12);
        self->activity() = ActorFlag::bit_0x01;
        self->fine_x() = fixed_x;
        self->fine_y() = fixed_y;
        self->fine_z() = fixed_z;
        ++self->trigger_code();
        return done(true);
    }
}

/// Variant 1's collapse: resident_80042354 is called, the part is squashed until less than 1024 is left, then bit 0x01
/// of 0x800BF9FC is set, resident_80027144 and resident_80074590 are called and the prop ends. The trigger code test
/// runs in the caller's block: RUN(first, first + 0xDC, ...); every way out goes on at the caller's block at first +
/// 0xE4.
inline Answer variant_1_collapse(Ptr<ReactiveProp> self) {
    constexpr u8 bit_0x01 = 0x01;

    SECTION(0) {
        code = self->trigger_code();
        if (code == trigger_code_6) goto act;
        BLOCK(0x00, 2);
        if (code > trigger_code_6) return done();
        BLOCK(0x08, 4);
        back_to_idle(self);
        return done();
    act:
        BLOCK(0x18, 3);
        step = self->action_step();
        if (step == 0) goto step_0;
        BLOCK(0x24, 2);
        if (step == 1) goto squashing;
        BLOCK(0x2C, 2);
        goto call_80051844;
    step_0:
        BLOCK(0x34, 5);
        self->activity() = ActorFlag::flag_0x02;
        CALL(resident_80042354(1, 1), 0x48, 3);
        ++self->action_step();
    squashing:
        JOIN(0x54, 9);
        if (!squash(self)) goto call_80051844;
        BLOCK(0x78, 15);
        progress_800BF9FC |= bit_0x01;
        CALL(call_80027144_with_part(self, 1024, 12), 0xB4, 4);
        CALL(resident_80074590(12, 0, 0), 0xC4, 6);
        self->main_state() = ending;
        CALL(resident_80074590(151, 0, 0), 0xDC);
    call_80051844:
        BLOCK(0xDC, 2);
        return leave_to_callee(resident_80051844(self), 0xE4);
    }
}

/// Variant 2's event action: one run of eight calls, which stores 25 in the progress byte 0x800BF9FA and ends the prop.
/// The trigger code test runs in the caller's block: RUN(first, first + 0x98, ...); the last call returns to the
/// caller's block at first + 0xB0, and a trigger code other than 6 passes.
inline Answer run_event_action(Ptr<ReactiveProp> self) {
    constexpr u8 event_value = 25;

    SECTION(0) {
        code = self->trigger_code();
        if (code == trigger_code_6) goto act;
        BLOCK(0x00, 2);
        if (code > trigger_code_6) return done();
        BLOCK(0x08, 4);
        back_to_idle(self);
        return done();
    act:
        BLOCK(0x18, 8);
        CALL(resident_800521F4(0, 1, 192, 4), 0x38, 6);
        progress_800BF9FA = event_value;
        CALL(resident_80042354(1, 1), 0x50, 3);
        CALL(resident_80054198(main_actor), 0x5C, 6);
        CALL(call_80027144_with_part(self, 1536, 8), 0x74, 4);
        CALL(resident_80074590(12, 0, 0), 0x84, 3);
        CALL(resident_80074810(151, 0), 0x90, 2);
        CALL(resident_80043B88(1), 0x98, 6);
        scratch_1F800233 = 1;
        return leave_to_callee(resident_8001D71C(1), 0xB0);
    }
}

}  // namespace stage_e::reactive_prop
