// The attached object's life: its set-up and the arrival, the normal frame with its oscillation, ride and zone test,
// and the states that hold the main actor until it leaves or carry it until the area-change request is written.
#include "game/stage-e/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-e/attached-strip-object/attached_object.h"

namespace stage_e::attached_object {
namespace {

// The values are the indices into `state_blocks`, so reordering them would send an object to the
// wrong block.
enum State : u8 {
    setting_up,
    normal,
    handed_to_resident,
    waiting_for_progress,
    holding_main_actor,
    carrying_main_actor,
    state_6
};
constexpr u32 state_count = 7;

/// Links the part and fills the object from its parameters (a0 = the object).
constexpr Routine set_up{0x80129394};

/// An entry of the arrival tables, chosen by progress_800BF871.
struct Arrival : Record {
    // This is the stride used by `arrival_entry`, and the fields fill it exactly.
    static constexpr u32 size = 6;
    FIELD(u8, direction, 0)
    FIELD(u16, hang_length, 2)
    FIELD(u16, half_4, 4)
};

constexpr Table<u32> state_blocks{0x80109D24};
constexpr Address first_arrivals = 0x801379B4, second_arrivals = 0x801379E0;
constexpr u32 arrival_base_value = 7, table_limit = 15;  // of n: from table_limit on, no table
constexpr Table<s16> zone_range_index{0x80137A0C};
constexpr Address bound_pairs = key_range_table.address;  // the bounds: low, then high, 4 bytes to each k
constexpr u8 first_zoned_type = 11;

constexpr Routine ride_step{0x8012A038};

constexpr u8 types_0_and_4[] = {0, 4};  // in mode 2 these keep their +0x0B and call resident_80077EBC
constexpr u8 type_2 = 2, type_7 = 7, byte_2A_value = 16;
constexpr u8 byte_0B_value = 6;  // for the other types in mode 2
constexpr s16 mark_x = 13501;
constexpr u8 bit_0x40 = 0x40;  // of progress_800BF9FC: when set, a type-7 object's byte +0 reads 1, else 2
constexpr u8 attached_state = 4, attach_bit = 2;
constexpr s16 attach_bias = -12, offset_600 = 600;
constexpr u16 hold_frames = 16;
constexpr u16 sub_state_0_value = 16, attached_value = 64, bit_0_set_value = 32,
              bit_0_clear_value = 128;                       // to 0x1F800190
constexpr u8 request_80F_value = 2, request_byte_value = 3;  // the area-change request of state 5
constexpr u16 request_key_bias = 8, bit_0x100 = 0x100;

// Expects n from 7 to 14, since the subtraction is unsigned and would wrap below 7. For n = 9 the
// entry lies 6 * 2 = 12 bytes into the table.
Ptr<Arrival> arrival_entry(Address table, u32 n) {
    return Ptr<Arrival>{table + Arrival::size * (n - arrival_base_value)};
}

// Writes through the object's part record, so `set_up` must have linked the part first. The
// callers run `transform_update` afterwards, so that the placement is worked out with the new
// values.
void take_arrival(Ref<AttachedObject> self, Ptr<Arrival> entry) {
    self->travel_direction() = entry->direction();
    self->part_record()->hang_length() = entry->hang_length();
    self->extents(3) = entry->half_4();
}

/// Attaches the main actor to the object: the first and the third arrival.
void attach_main_actor(Ref<AttachedObject> self) {
    // The main actor gets two links: the object itself goes here, while its parent field below
    // takes the object's part.
    main_actor->record_158() = self;
    const u32 part = word(self->part_record());
    const u8 byte_147 = main_actor->byte_147();
    main_actor->state() = attached_state;
    main_actor->sub_state() = 0;
    main_actor->byte_07() = 0;
    main_actor->byte_15C() = 0;
    main_actor->byte_164() = 1;
    main_actor->parent() = Ptr<Actor>{part};
    // The byte +0x147 is copied with bit 2 added; +0x147 itself stays as it was, and state 4 later
    // tests its bit 0.
    main_actor->byte_14A() = byte_147 | attach_bit;
    const u16 own_extent = self->extents(0);  // the height-like value of the parameter entry
    const u16 rider_80 = main_actor->half_80();
    // With an extent of 100 and a half +0x80 of 20 this stores 100 + 20 - 12 = 108.
    main_actor->half_152() = own_extent + rider_80 + attach_bias;
    const u16 rider_y = main_actor->y();
    const u16 part_y = Ptr<Part> { part } -> y();
    // Keeps the main actor's height relative to the part at the moment of attaching.
    main_actor->half_156() = rider_y - part_y;
}

// The subtraction is done in 16 bits and then read as signed, so it holds across the wrap: a
// reference of 0xFFF0 and an own y of 16 give -32.
s32 height_difference(Ref<AttachedObject> self) {
    const u16 reference = reference_height;
    const u16 own = self->y();
    return s16(u16(reference - own));
}

Answer attached_object_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<AttachedObject> self{s1};
    // State, n, mode, type and sub are all names for v1, so loading one destroys the others. Each
    // is therefore loaded again from its source before a new group of tests.
    constexpr Int one{s0}, state{v1}, n{v1}, mode{v1}, type{v1}, sub{v1}, k{v0};

    ROUTINE(0x8012A454, 12) {
        frame.open();
        self = a0;
        s2 = main_actor;
        state = self->main_state();
        // A state of 7 or more returns at once, which keeps the jump below within its table.
        if (u32(state) >= state_count) goto leave;
        BLOCK(0x8012A484, 7);
        JUMP(state_blocks[state])
        CASE(0x8012A4A0, 2) {
            CALL(set_up(self), 0x8012A4A8, 4);
            if (self->mode() != mode_2) goto arrival;
            BLOCK(0x8012A4B8, 3);
            type = self->type();
            if (type == types_0_and_4[0]) goto arrival;
            BLOCK(0x8012A4C4, 3);
            if (type == types_0_and_4[1]) goto arrival;
            BLOCK(0x8012A4D0, 2);
            self->byte_0B() = byte_0B_value;
        arrival:
            JOIN(0x8012A4D8, 5);
            n = progress_800BF871;
            // Below 15 an arrival takes its direction and sizes from a table. From 15 on there is
            // no entry to read, and only a match with the first key counts; it leads to the
            // carrying state instead of the holding one.
            if (u32(n) >= table_limit) goto past_tables;
            BLOCK(0x8012A4EC, 3);
            if (self->arrival_enabled() == 0) goto stay_normal;
            BLOCK(0x8012A4F8, 3);
            if (self->first_key() != n) goto second_test;
            BLOCK(0x8012A504, 23);
            one = 1;
            self->rider_flag() = one;
            self->ride_state() = one;
            take_arrival(self, arrival_entry(first_arrivals, u32(n)));
            CALL(transform_update(self), 0x8012A560, 4);
            self->main_state() = holding_main_actor;
            // The flag is stored again after `transform_update`, so it is 1 whatever that call
            // left in it.
            self->rider_flag() = one;
            goto attach;
        second_test:
            BLOCK(0x8012A570, 3);
            if (self->second_key() != n) goto stay_normal;
            BLOCK(0x8012A57C, 34);
            // A match with the second key places the object from its table but without a rider,
            // and the object goes straight on to the normal state.
            self->rider_flag() = 0;
            self->ride_state() = 0;
            take_arrival(self, arrival_entry(second_arrivals, u32(n)));
            CALL(transform_update(self), 0x8012A604, 2);
            goto stay_normal;
        past_tables:
            BLOCK(0x8012A60C, 3);
            if (self->arrival_enabled() == 0) goto stay_normal;
            BLOCK(0x8012A618, 3);
            if (self->first_key() != n) goto stay_normal;
            BLOCK(0x8012A624, 6);
            self->main_state() = carrying_main_actor;
            self->ride_state() = 1;
            self->rider_flag() = 1;
        attach:
            JOIN(0x8012A63C, 26);
            attach_main_actor(self);
            goto leave;
        stay_normal:
            BLOCK(0x8012A6A4, 3);
            self->main_state() = normal;
            goto leave;
        }
        CASE(0x8012A6B0, 1) {
            JOIN(0x8012A6B4, 3);
            // A nonzero value skips the kind byte, the oscillation and the ride step; the zone and
            // presence tests still run.
            if (scratch_1F80027A != 0) goto type_test;
            BLOCK(0x8012A6C0, 3);
            if (self->type() != type_7) goto mode_test;
            BLOCK(0x8012A6CC, 6);
            v0 = 2;
            if ((progress_800BF9FC & bit_0x40) == 0) goto kind_chosen;
            BLOCK(0x8012A6E4, 1);
            v0 = 1;
        kind_chosen:
            JOIN(0x8012A6E8, 1);
            self->kind_active_byte() = v0;
        mode_test:
            JOIN(0x8012A6EC, 4);
            if (self->mode() == mode_2) goto ride;
            BLOCK(0x8012A6FC, 3);
            if (self->trigger_flag() == 0) goto advance_phase;
            BLOCK(0x8012A708, 10);
            // A hang length of 1000 gives 3 steps and an amplitude of 24. One of 200 gives 0,
            // raised to 1, for an amplitude of 8; one of 2000 gives 6, cut to 4, for 32.
            k = size_steps(self->part_record()->hang_length());
            if (k != 0) goto not_smallest;
            BLOCK(0x8012A730, 2);
            k = fewest_steps;
            goto restart;
        not_smallest:
            BLOCK(0x8012A738, 3);
            if (s32(k) < most_steps + 1) goto restart;
            BLOCK(0x8012A744, 1);
            k = most_steps;
        restart:
            JOIN(0x8012A748, 9);
            // Every path through the normal state clears the trigger flag at its end, so a trigger
            // restarts the oscillation once, unless the flag is set again before the next frame.
            self->phase() = 0;
            self->amplitude() = amplitude_step * k;
            CALL(resident_80074590(oscillation_call, 0, 0), 0x8012A76C, 2);
            goto ride;
        advance_phase:
            BLOCK(0x8012A774, 8);
            {
                const u16 phase = (self->phase() + phase_step) & 0xFFF;
                self->phase() = phase;
                // A phase below one step means that it has just wrapped: 3840 + 480 = 4320 becomes
                // 224. The amplitude thus falls once per turn, not once per frame.
                if (phase >= phase_step) goto ride;
            }
            BLOCK(0x8012A794, 2);
            // Restarts store multiples of 8, so the amplitude reaches 0 exactly, and this test
            // stops it from going below. An amplitude of 32 dies out after four wraps.
            if (self->amplitude() == 0) goto ride;
            BLOCK(0x8012A79C, 2);
            self->amplitude() = self->amplitude() - amplitude_step;
        ride:
            JOIN(0x8012A7A4, 3);
            CALL(ride_step(self), 0x8012A7B0);
        type_test:
            BLOCK(0x8012A7B0, 4);
            if (u32(self->type()) < first_zoned_type) goto unzoned;
            BLOCK(0x8012A7C0, 14);
            {
                // Types from 11 on look up a range number k, then a pair of bounds at 4 * k. Both
                // bounds count as inside: with 3 and 5, a zone of 5 passes and 6 does not.
                const s16 range = zone_range_index[self->type() - first_zoned_type];  // k
                const s16 low = at<s16>(bound_pairs + 4 * range), high = at<s16>(bound_pairs + 4 * range + 2);
                const s16 z = zone_byte;
                if (z < low) goto outside;
                v0 = high < z;
            }
            BLOCK(0x8012A7F8, 3);
            if (v0 == 0) goto inside;
        outside:
            BLOCK(0x8012A804, 2);
            // Outside its zone the object is not placed again, and its presence byte keeps its
            // last value.
            self->trigger_flag() = 0;
            goto leave;
        inside:
            BLOCK(0x8012A80C, 6);
            CALL(transform_update(self), 0x8012A824, 2);
            goto mark;
        unzoned:
            BLOCK(0x8012A82C, 2);
            CALL(transform_update(self), 0x8012A834, 4);
            mode = self->mode();
            if (mode == stand_alone) goto height_call;
            BLOCK(0x8012A844, 3);
            if (mode == mode_2) goto mode_2_presence;
            BLOCK(0x8012A850, 4);
            // The unsigned comparison picks types 7 and 8 in one test, because lower types wrap to
            // large numbers.
            if (u32(self->type() - type_7) >= 2) goto other_type;
            BLOCK(0x8012A860, 2);
            if (mode != mode_0) goto type_7_or_8_other_mode;
            BLOCK(0x8012A868, 3);
            self->presence() = 0;
            // The target is the return address of the call under `height_call`, so this path skips
            // that call and only clears the trigger flag.
            goto at_0x8012A960;
        type_7_or_8_other_mode:
            BLOCK(0x8012A874, 4);
            if (object_gate_byte != 0) goto mark;
            BLOCK(0x8012A884, 4);
            // With the gate byte at 0, the object is marked present without the height call only
            // if the main actor's byte +0x2A is 16 and the reference x is at least 13501.
            if (main_actor->byte_2A() != byte_2A_value) goto height_call;
            BLOCK(0x8012A894, 4);
            if (ref_position->x() < mark_x) goto height_call;
            BLOCK(0x8012A8A4, 2);
            goto mark;
        other_type:
            BLOCK(0x8012A8AC, 3);
            if (self->type() != type_2) goto height_call;
            BLOCK(0x8012A8B8, 4);
            if (object_gate_byte != 0) goto mark;
            BLOCK(0x8012A8C8, 2);
            goto height_call;
        mode_2_presence:
            BLOCK(0x8012A8D0, 12);
            // In mode 2 presence is the OR of the bytes +0x01 of the parent and the second linked
            // record, so either one is enough. Only types 0 and 4 go on to the resident call, and
            // only when the result is not 0.
            v0 = self->parent()->byte_01();
            self->presence() = v0;
            v0 = v0 | self->second_linked_record()->byte_01();
            self->presence() = v0;
            if (v0 == 0) goto at_0x8012A960;
            BLOCK(0x8012A900, 4);
            type = self->type();
            if (type == types_0_and_4[0]) goto call_80077EBC;
            BLOCK(0x8012A910, 4);
            if (type != types_0_and_4[1]) goto at_0x8012A960;
            BLOCK(0x8012A920, 3);
            goto call_80077EBC;
        mark:
            BLOCK(0x8012A92C, 2);
            self->presence() = 1;
        call_80077EBC:
            JOIN(0x8012A934, 2);
            CALL(resident_80077EBC(self), 0x8012A93C, 2);
            self->trigger_flag() = 0;
            goto leave;
        height_call:
            BLOCK(0x8012A944, 7);
            CALL(resident_800778E4(self, height_difference(self)), 0x8012A960, 2);
            self->trigger_flag() = 0;
            goto leave;
        }
        CASE(0x8012A968, 2) {
            CALL(resident_8007A624(self), 0x8012A970, 2);
            goto leave;
        }
        // Sub-state 0 writes its value to 0x1F800190 and moves on. Sub-state 1 waits until
        // `progress_800BF80F` is 0, then clears the gate byte and returns to normal. The object is
        // still placed on each of these frames through `follow`.
        CASE(0x8012A978, 3) {
            sub = self->sub_state();
            if (sub == 0) goto start_wait;
            BLOCK(0x8012A984, 3);
            if (sub != 1) goto follow;
            BLOCK(0x8012A990, 4);
            if (progress_800BF80F != 0) goto follow;
            BLOCK(0x8012A9A0, 6);
            object_gate_byte = 0;
            self->main_state() = normal;
            self->sub_state() = 0;
            goto follow;
        start_wait:
            BLOCK(0x8012A9B8, 8);
            scratch_1F800190 = sub_state_0_value;
            self->sub_state() = 1;
            goto follow;
        }
        CASE(0x8012A9D8, 4) {
            sub = self->sub_state();
            if (sub == 0) goto while_held;
            BLOCK(0x8012A9E8, 2);
            if (sub != 1) goto follow;
            BLOCK(0x8012A9F0, 6);
            {
                // The count starts at 16 and is first lowered on the frame after it was set, so
                // the sixteenth of these frames reaches 0 and releases the gate byte.
                const u16 left = u16(self->timer() - 1);
                self->timer() = left;
                if (left != 0) goto follow;
            }
            BLOCK(0x8012AA08, 6);
            object_gate_byte = 0;
            self->main_state() = normal;
            self->sub_state() = 0;
            goto follow;
        while_held:
            BLOCK(0x8012AA20, 5);
            // `attach_main_actor` gave the main actor this state, so any other value means that it
            // has left the object.
            if (main_actor->state() != attached_state) goto main_actor_left;
            BLOCK(0x8012AA34, 4);
            scratch_1F800190 = attached_value;
            goto follow;
        main_actor_left:
            BLOCK(0x8012AA44, 8);
            self->sub_state() = 1;
            self->timer() = hold_frames;
            // Bit 0 of the main actor's byte +0x147 at the moment of leaving chooses between 32
            // and 128.
            if ((main_actor->byte_147() & 1) == 0) goto bit_0_clear;
            BLOCK(0x8012AA64, 2);
            v0 = bit_0_set_value;
            goto value_chosen;
        bit_0_clear:
            BLOCK(0x8012AA6C, 1);
            v0 = bit_0_clear_value;
        value_chosen:
            JOIN(0x8012AA70, 3);
            scratch_1F800190 = v0;
            goto follow;
        }
        CASE(0x8012AA7C, 5) {
            // Each sub-state ends in the ride step, including 2, in which the request has been
            // written and the object just keeps moving.
            sub = self->sub_state();
            if (sub == 0) goto start_carry;
            BLOCK(0x8012AA90, 2);
            if (sub != 1) goto carry;
            BLOCK(0x8012AA98, 7);
            {
                // The sum is made in 32 bits so that adding 600 cannot wrap. With a reference y of
                // 1000 the request is written once the object's y is 400 or more.
                const s32 y_plus_offset = s32(self->y()) + offset_600;
                if (y_plus_offset < ref_position->y()) goto carry;
            }
            BLOCK(0x8012AAB4, 15);
            progress_800BF80F = request_80F_value;
            area_change_request_byte = request_byte_value;
            // A first key of 15 gives 15 - 8 = 7, and with the bit added 0x107.
            area_change_request_half = ((u16(self->first_key()) - request_key_bias) | bit_0x100);
            // Leaving sub-state 1 here keeps the request from being written again on later frames.
            self->sub_state() = 2;
            goto carry;
        start_carry:
            BLOCK(0x8012AAF0, 6);
            self->sub_state() = 1;
            scratch_1F800190 = sub_state_0_value;
        carry:
            JOIN(0x8012AB08, 2);
            CALL(ride_step(self), 0x8012AB10);
        }
        ALSO(0x8012AB38);
        END_JUMP
    follow:
        BLOCK(0x8012AB10, 2);
        // The placement must come first, because the height passed to the next call is measured
        // from the y that it leaves.
        CALL(transform_update(self), 0x8012AB18, 8);
        CALL(resident_800778E4(self, height_difference(self)), 0x8012AB38);
    leave:
        BLOCK(0x8012AB38, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::attached_object

BODY(stage_e, func_8012A454, stage_e::attached_object::attached_object_behaviour());
