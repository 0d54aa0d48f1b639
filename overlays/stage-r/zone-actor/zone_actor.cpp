// Stage R's two-variant zone actor, and the timed spawn step that it runs. Variant 0 watches the main actor's zone:
// when the main actor first leaves the actor's zone it starts the timed spawn, and once the main actor is back in the
// zone with its byte +5 at 0 the actor writes a set of global flags. Variant 1 only runs the resident pair. The timed
// spawn step is also a routine of its own, which stages R, S, T and U hold at their own addresses.
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_r::zone_actor {
namespace {

// ---- the timed spawn step ----

/// Values of TimedSpawner::sub_phase; any other value leaves the step idle.
enum SubPhase : u8 { sub_phase_idle, sub_phase_spawn, sub_phase_count_down };

/// What the timed spawn step keeps in the record that it runs on: it spawns an object through resident_8007E038, holds
/// its record address, counts 90 calls down, then pushes the spawned object's state byte to 2.
struct TimedSpawner : Actor {
    FIELD(u8, sub_phase, 0x07)
    FIELD(s16, count_down, 0x0E)
    FIELD(Ptr<Actor>, spawned_record, 0x14)  // 0 when none, or once its state has been moved on
};

constexpr s32 spawn_a1 = 2;
/// Counted down from this on every later call, the count-down ends on the 91st, when the count passes 0.
constexpr s16 count_down_start = 90;
constexpr s16 count_down_end = -1;

/// The count-down: once it ends, a spawned object whose state is below 2 is moved to 2 and its address cleared; the
/// step goes back to idle either way. `phase` holds sub_phase_count_down, which is also the state that the object is
/// given.
/// RUN(first, first + 0x44, ...), where first is the block that counts down.
inline Answer count_down_spawned(Ptr<TimedSpawner> self, Int phase) {
    constexpr Ref<Actor> spawned{v1};

    SECTION(0) {
        BLOCK(0x00, 8);
        if (s16(--self->count_down()) != count_down_end) return done();
        BLOCK(0x20, 7);
        spawned = self->spawned_record();
        if (spawned->main_state() >= Life::state_2) goto idle;
        BLOCK(0x3C, 2);
        spawned->main_state() = phase;
        self->spawned_record() = 0;
    idle:
        JOIN(0x44, 1);
        self->sub_phase() = sub_phase_idle;
        return done();
    }
}

/// a0: the record that carries the step; a1: the kind of object to ask for, of which the low half counts, signed.
/// Its secondary entries, which some modules export, expect the frame open and the record in s0: one at the test for
/// sub-phase 2, with the sub-phase in a2, and one at the block that sets the step idle.
Answer run_timed_spawn() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TimedSpawner> self{s0};
    constexpr Int phase{a2}, kind{a1};

    ROUTINE(0x8010C958, 8) {
        frame.open();
        self = a0;
        phase = self->sub_phase();
        if (phase == sub_phase_spawn) goto spawn;
        BLOCK(0x8010C978, 2);
        if (phase == sub_phase_idle) goto back;
        BLOCK(0x8010C980, 3);
        if (phase == sub_phase_count_down) goto count_down;
        BLOCK(0x8010C98C, 2);
        goto back;

    spawn:
        BLOCK(0x8010C994, 4);
        CALL(resident_8007E038(s16(kind), spawn_a1), 0x8010C9A4, 2);
        // Kept even when it is 0: then the spawn is tried again on the next call.
        self->spawned_record() = v0;
        if (v0 == 0) goto back;
        BLOCK(0x8010C9AC, 6);
        self->count_down() = count_down_start;
        self->sub_phase() = self->sub_phase() + 1;
        goto back;

    count_down:
        RUN(0x8010C9C4, 0x8010CA08, count_down_spawned(self, phase));
    back:
        JOIN(0x8010CA0C, 4);
        return frame.ret();
    }
}

// ---- the zone actor ----

/// Values of ZoneActor::watch_phase, the progress of variant 0's watch.
enum WatchPhase : u8 { armed, triggered, done_watching };

struct ZoneActor : TimedSpawner {
    FIELD(u8, watch_phase, 0x05)
    FIELD(u16, half_50, 0x50)       // cleared at set-up
    FIELD(s16, heading_copy, 0x5A)  // the heading that it was set up with
    FIELD(u8, byte_5F, 0x5F)
    // From the variant record: its x less the actor's x, its y as it stands, its z less the actor's z.
    FIELD(s16, record_dx, 0x60)
    FIELD(s16, record_y, 0x62)
    FIELD(s16, record_dz, 0x64)
    FIELD(u8, byte_BF, 0xBF)  // set to 1 at set-up
};

/// The id that its set-up hands resident_80051B70, and its zone: 0 for none, which leaves the actor without placement.
struct VariantPair : Record {
    static constexpr u32 size = 2;
    FIELD(u8, id, 0)
    FIELD(u8, zone, 1)
};

/// Where a variant with a zone is placed, and its two extents.
struct VariantRecord : Record {
    static constexpr u32 size = 12;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
    FIELD(u8, byte_06, 6)
    FIELD(s16, extent_a, 8)
    FIELD(s16, extent_b, 10)
};

// By variant.
constexpr Array<VariantPair> variant_pair_table{0x8010D81C};
constexpr Array<VariantRecord> variant_record_table{0x8010D820};

enum Variant : u8 { zone_watch, resident_pair_only };

constexpr s32 resident_80051B70_a1 = 12;  // every variant's, beside the variant's own id in a2
constexpr s32 zone_left_argument = 59;
constexpr s32 spawned_kind = 109;
constexpr u8 bit_7 = 0x80;

// What variant 0 writes once the main actor is back in its zone with its byte +5 at 0.
constexpr u8 progress_800BF839_value = 1, handshake_value = 2;
constexpr u16 progress_800BF83A_value = 2059;

/// The pair entry of the actor's variant, through the table's address in `table`.
Ptr<VariantPair> pair_of(Ptr<ZoneActor> self, Int table) {
    const u8 variant = self->variant();
    return Array<VariantPair>{word(table), table.register_mask()}[variant];
}

/// a0: the actor. One step of its life by its main state. Its v0 is what the step left there.
Answer run_zone_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ZoneActor> self{s1};
    constexpr Ref<VariantRecord> variant_record{v1};
    constexpr Int state{s0}, pair_table{s0}, one{s2};
    constexpr Int zone{v0}, value{v0}, coordinate{a0}, own_zone{v1}, main_zone{v0};
    constexpr Var<s16> extent{v0};
    constexpr Int watch{a0}, phase{a0};

    ROUTINE(0x8010C5F0, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        RUN(0x8010C618, 0x8010C644, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8010C64C, 8);
            pair_table = variant_pair_table.address;
            CALL(resident_80051B70(self, resident_80051B70_a1, pair_of(self, pair_table)->id()), 0x8010C66C, 2);
            // A nonzero answer: the set-up is tried again on the next call.
            if (v0 != 0) goto leave;
            BLOCK(0x8010C674, 17);
            self->byte_BF() = one;
            self->half_50() = 0;
            self->main_state() = self->main_state() + 1;
            self->heading_copy() = self->heading();
            self->byte_28() = self->byte_28() | bit_7;
            zone = pair_of(self, pair_table)->zone();
            if (zone == 0) goto set_up_done;

            BLOCK(0x8010C6B8, 61);
            self->zone() = zone;
            variant_record = variant_record_table[self->variant()];
            value = variant_record->x();
            coordinate = u16(self->x());
            self->record_dx() = value - coordinate;
            self->record_y() = variant_record->y();
            value = variant_record->z();
            coordinate = u16(self->z());
            self->record_dz() = value - coordinate;
            self->byte_5F() = variant_record->byte_06();
            extent = variant_record->extent_a();
            self->extent_a() = extent;
            self->half_extent_a() = extent / 2;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            extent = variant_record->extent_b();
            self->extent_b() = extent;
            self->half_extent_b() = extent / 2;

        set_up_done:
            JOIN(0x8010C7AC, 4);
            self->byte_29() = 0;
            v0 = self->variant();
            self->byte_5E() = 0;
            if (v0 != zone_watch) goto leave;
            BLOCK(0x8010C7BC, 4);
            v0 = ActorFlag::flag_0x02;
            self->kind_active_byte() = v0;
            self->byte_08() = 0;
            goto leave;
        }
        WHEN(Life::running) {
            BLOCK(0x8010C7CC, 4);
            if (self->variant() != zone_watch) goto call_8007778C;
            BLOCK(0x8010C7DC, 4);
            watch = self->watch_phase();
            if (watch == triggered) goto watch_return;
            BLOCK(0x8010C7EC, 2);
            if (s32(watch) >= done_watching) goto timed_spawn;
            BLOCK(0x8010C7F4, 2);
            if (watch != armed) goto timed_spawn;

            BLOCK(0x8010C7FC, 6);
            own_zone = self->zone();
            main_zone = main_actor->zone();
            if (main_zone == own_zone) goto timed_spawn;
            BLOCK(0x8010C814, 3);
            self->watch_phase() = one;
            self->kind_active_byte() = one;
            CALL(resident_80040C00(zone_left_argument), 0x8010C820, 2);
            self->sub_phase() = one;
            goto timed_spawn;

        watch_return:
            BLOCK(0x8010C828, 5);
            own_zone = self->zone();
            main_zone = main_actor->zone();
            if (main_zone != own_zone) goto timed_spawn;
            BLOCK(0x8010C83C, 4);
            if (main_actor->byte_05() != 0) goto timed_spawn;
            BLOCK(0x8010C84C, 12);
            self->watch_phase() = done_watching;
            object_gate_byte = object_gate_2;
            scratch_1F800236 = watch;  // the phase, 1, still in a0
            transfer_handshake = handshake_value;
            progress_800BF839 = progress_800BF839_value;
            progress_800BF83A = progress_800BF83A_value;

            // The step that run_timed_spawn runs, here for kind 109 and with the step's phase in a0.
        timed_spawn:
            JOIN(0x8010C87C, 4);
            phase = self->sub_phase();
            if (phase == sub_phase_spawn) goto spawn;
            BLOCK(0x8010C88C, 2);
            if (phase == sub_phase_idle) goto call_8007778C;
            BLOCK(0x8010C894, 2);
            if (phase == sub_phase_count_down) goto count_down;
            BLOCK(0x8010C89C, 2);
            goto call_8007778C;

        spawn:
            BLOCK(0x8010C8A4, 3);
            CALL(resident_8007E038(spawned_kind, spawn_a1), 0x8010C8B0, 2);
            self->spawned_record() = v0;
            if (v0 == 0) goto call_8007778C;
            BLOCK(0x8010C8B8, 6);
            self->count_down() = count_down_start;
            self->sub_phase() = self->sub_phase() + 1;
            goto call_8007778C;

        count_down:
            RUN(0x8010C8D0, 0x8010C914, count_down_spawned(self, phase));

        call_8007778C:
            JOIN(0x8010C918, 2);
            CALL(resident_8007778C(self), 0x8010C920, 2);
            if (v0 == 0) goto clear_29;
            BLOCK(0x8010C928, 2);
            CALL(resident_800517F8(self), 0x8010C930);
        clear_29:
            BLOCK(0x8010C930, 2);
            self->byte_29() = 0;
            goto leave;
        }
        WHEN(Life::end_state) {
            BLOCK(0x8010C938, 2);
            CALL(resident_8007A624(self), 0x8010C940);
        }
        else v0 = Life::end_state;  // the state tree's last key, which it leaves in v0

    leave:
        BLOCK(0x8010C940, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::zone_actor

BODY(stage_r, func_8010C5F0, stage_r::zone_actor::run_zone_actor());

BODY(stage_r, func_8010C958, stage_r::zone_actor::run_timed_spawn());
BODY(stage_s, func_8010B91C, stage_r::zone_actor::run_timed_spawn());
BODY(stage_t, func_8010ACA0, stage_r::zone_actor::run_timed_spawn());
BODY(stage_u, func_8010A854, stage_r::zone_actor::run_timed_spawn());
