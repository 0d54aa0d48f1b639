// The hopping actor workers: one hops beside its parent along z once progress byte 0x800BF9DD lets it, one
// hops beside its parent along x a counted number of times, with a high launch and a free flight among its cases, and
// one hops at a home spot, straight and sideways in turn. Each lands with a call of resident_80074590 and toggles its
// byte +0x47.
#include "game/copy.h"
#include "overlays/stage-d/slotted-actors/slotted_actor.h"

namespace stage_d::slotted_actors {
namespace {

// Passed by each of the three workers, through landing_call, when a hop ends.
constexpr s32 call_80074590_a0 = 143;
constexpr s32 call_8003116C_a0_8 = 8, call_8003116C_a2_with_8 = -80, call_8003116C_a0_263 = 263,
              call_8003116C_a2_with_263 = -10;
// Largest distance in whole units that a hop may carry the actor from its centre: from the
// parent's z in the first worker, from the home x in the last.
constexpr s16 clamp_reach = 64;
constexpr s32 side_step = 0x80000;  // eight whole units a frame along x

/// The record whose byte 1 lets hop_worker_801246B4 run at all.
struct Record14 : Record {
    FIELD(u8, byte_01, 0x01)
};

struct HopperAlongZ : SlottedActor {
    FIELD(Ptr<Record14>, word_14, 0x14)
};

Call landing_call() { return resident_80074590(call_80074590_a0, 0, 0); }

// ---- beside the parent, along z ----

constexpr Address z_hop_offsets = 0x80109B44;  // five x offsets from the parent, by slot
// Compared with >=, so a progress byte that has already gone past 15 still releases the actor.
constexpr u8 progress_to_launch = 15;

// set_up falls into waiting and launch falls into flight within one call. A landing goes back to
// launch, so set_up and waiting are passed through once.
struct HopAlongZ {
    enum : u8 { set_up, waiting, launch, flight };
};

/// Puts the actor beside the parent: x the parent's plus its offset, y the parent's less 32, z the parent's.
void place_beside(Ptr<HopperAlongZ> self, Ptr<UnitAnchor> parent, Address offsets) {
    // The slot indexes the table directly, and just five offsets are copied, so the slot must be 0
    // to 4.
    self->x() = parent->x_half() + Table<u16>{offsets}[self->slot()];
    self->y() = parent->y_half() - 32;
    self->z() = parent->z_half();
}

// Runs one frame of the z hopper. Until launch it holds the actor near the parent; after that each
// landing advances hop_phase, which selects the speeds of the next hop.
Answer hop_worker_801246B4() {
    constexpr Frame frame{48, 0x20, s0, s1, s2, ra};
    constexpr LocalTable<u16> offsets{0x10};
    constexpr Ref<HopperAlongZ> self{s0};
    constexpr Ref<UnitAnchor> parent{s1};
    // state, phase and z are three names for register v1. Writing one destroys the others, so
    // state can't be read again once phase or z has been loaded.
    constexpr Int offset_table{s2}, state{v1}, phase{v1}, z{v1};

    ROUTINE(0x801246B4, 24) {
        frame.open();
        self = a0;
        // Five halfwords make ten bytes: eight go in this copy and the fifth offset in the next.
        // place_beside then reads the copy on the frame.
        copy_unaligned(word(offsets), z_hop_offsets, 8);
        copy_cells<u16>(word(offsets) + 8, z_hop_offsets + 8, 1);
        offset_table = word(offsets);
        // A zero byte ends the call before the state is looked at, so the actor resumes later from
        // the same state.
        if (self->word_14()->byte_01() == 0) goto out;
        BLOCK(0x80124714, 5);
        state = self->hop_state();
        parent = self->parent();
        if (state == HopAlongZ::waiting) goto waiting;
        RUN(0x80124728, 0x80124754, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(HopAlongZ::set_up) {
            // a0 is loaded here but used first by the resident_8003116C call below, so the stores
            // in between must leave it alone.
            a0 = call_8003116C_a0_263;
            BLOCK(0x8012475C, 12);
            self->hop_state() = HopAlongZ::waiting;
            self->kind_active_byte() = 1;
            self->set_up_byte() = 16;
            self->half_5A() = 0;
            self->landing_toggle() = 0;
            // Spreads the slots over the hop cycle: slots 0 to 4 start at phases 0, 1, 2, 3 and 0.
            self->hop_phase() = self->slot() & 3;
            CALL(resident_8003116C(a0, word(self->position()), call_8003116C_a2_with_263, 1), 0x8012478C, 17);
            place_beside(self, parent, offset_table);
            CALL(resident_80077B38(self, overlay_data_8014C808, 4), 0x801247D0);
            // Carries on in the same call, so an actor set up when progress is already 15 or more
            // moves to launch at once.
            goto waiting;
        }
        WHEN(HopAlongZ::launch) {
            BLOCK(0x8012488C, 5);
            goto launch;
        }
        WHEN(HopAlongZ::flight) goto flight;
        else goto out;

    waiting:
        BLOCK(0x801247D0, 6);
        if (progress_800BF9DD >= progress_to_launch) {
            BLOCK(0x801247E8, 5);
            // Only the state changes here. The launch speeds are set on the next call, and the
            // resident steps are skipped for this one.
            ++self->hop_state();
            goto out;
        }
        BLOCK(0x801247FC, 6);
        // Smaller y is higher. place_beside leaves the actor 32 above the parent, so it is not
        // placed again until the two y values meet or cross.
        if (self->y() < parent->y()) goto resident_steps;
        BLOCK(0x80124814, 2);
        CALL(resident_rand(), 0x8012481C, 3);
        // The extra call is made about once in 16 passes. The placement below happens either way.
        if ((v0 & 15) != 0) goto place_again;
        BLOCK(0x80124828, 3);
        CALL(resident_8003116C(call_8003116C_a0_8, word(self->position()), call_8003116C_a2_with_8), 0x80124834);
    place_again:
        BLOCK(0x80124834, 16);
        place_beside(self, parent, offset_table);
    resident_steps:
        JOIN(0x80124874, 2);
        // The result of resident_8007778C is ignored while waiting; in flight the same call comes
        // first and its result decides whether the actor moves.
        CALL(resident_80077B5C(self), 0x8012487C, 2);
        CALL(resident_8007778C(self), 0x80124884, 2);
        goto out;

    launch:
        // Stored before the speeds and before the fall into flight, so a frame cut short there
        // does not launch a second time.
        self->hop_state() = HopAlongZ::flight;
        // hop_phase is only ever incremented on landing, so the mask turns it into a cycle of
        // four: straight up, towards larger z, straight up, towards smaller z.
        phase = self->hop_phase() & 3;
        if (phase == 1) goto row_1;
        BLOCK(0x801248A0, 2);
        if (phase == 3) goto row_3;
        BLOCK(0x801248A8, 5);
        // Speeds are in 1/256 unit a frame: -6144 is 24 units upward. The sideways hops start
        // slower, at -4096 or 16 units, with a stronger pull.
        self->y_speed() = -6144;
        self->z_speed() = 0;
        v0 = 384;
        goto set_acceleration;
    row_3:
        BLOCK(0x801248BC, 2);
        v0 = -1024;
        goto rows_1_and_3;
    row_1:
        BLOCK(0x801248C4, 1);
        v0 = 1024;
    rows_1_and_3:
        JOIN(0x801248C8, 4);
        self->y_speed() = -4096;
        // v0 holds the z speed up to this store and is then reused for the acceleration, so the
        // two lines can't be swapped.
        self->z_speed() = v0;
        v0 = 512;
    set_acceleration:
        JOIN(0x801248D8, 1);
        self->y_acceleration() = v0;
    flight:
        JOIN(0x801248DC, 2);
        CALL(resident_8007778C(self), 0x801248E4, 2);
        // Zero skips movement and the landing test for this frame; the speeds already stored wait
        // for the next call.
        if (v0 == 0) goto out;
        BLOCK(0x801248EC, 11);
        // A z speed of 1024 becomes 0x40000, four whole units in 16.16.
        self->fine_z() += s32(self->z_speed()) << 8;
        z = self->z();
        // Keeps z within 64 of the parent's current z. With the parent at 1000, a z of 930 becomes
        // 936 and one of 1070 becomes 1064.
        if (!(z < parent->z() - clamp_reach)) goto plus_64_test;
        BLOCK(0x80124918, 3);
        v0 = parent->z_half() - clamp_reach;
        goto clamp;
    plus_64_test:
        BLOCK(0x80124924, 4);
        if (!(parent->z() + clamp_reach < z)) goto flight_move;
        BLOCK(0x80124934, 3);
        v0 = parent->z_half() + clamp_reach;
    clamp:
        JOIN(0x80124940, 2);
        self->z() = v0;
    flight_move:
        JOIN(0x80124948, 10);
        flight_step(self, v0);
        CALL(resident_80077B5C(self), 0x80124970, 4);
        // Read after resident_80077B5C has run for this frame. While it is zero the state stays at
        // flight.
        if (self->landed() == 0) goto out;
        BLOCK(0x80124980, 15);
        self->hop_state() = HopAlongZ::launch;
        self->landing_toggle() = 1 - self->landing_toggle();
        ++self->hop_phase();
        // Lifts the actor eight units off the landing point, so the next launch starts from there.
        self->y() -= 8;
        CALL(landing_call(), 0x801249BC);
    out:
        BLOCK(0x801249BC, 6);
        return frame.ret();
    }
}

// ---- counted hops along x ----

constexpr Address hop_counts = 0x80109B50;  // three, from slot 2 on
constexpr Table<u32> counted_hop_cases{0x80109B58};
// The state is compared as unsigned before the jump, so values of 9 and above skip the table and
// go to the shared tail.
constexpr u32 counted_hop_state_count = 9;
constexpr u8 state_8 = 8;  // a frame that ends in it with byte +1 clear resets the actor

struct CountedHopper : SlottedActor {
    FIELD(u8, byte_01, 0x01)  // nonzero keeps it from the reset
};

// Runs one frame of the x hopper. The state picks a body through the jump table, and then every
// path meets at the tail, which makes the resident calls and may reset the actor.
Answer hop_worker_801249D4() {
    constexpr Frame frame{32, 0x18, s0, ra};
    constexpr LocalTable<u16> counts{0x10};
    constexpr Ref<CountedHopper> self{s0};
    constexpr Ref<UnitAnchor> parent{a1};
    constexpr Int state{v1}, count{a3};

    ROUTINE(0x801249D4, 17) {
        frame.open();
        self = a0;
        // Three halfwords: four bytes here and the last two in the next copy.
        copy_unaligned(word(counts), hop_counts, 4);
        copy_cells<u16>(word(counts) + 4, hop_counts + 4, 1);
        state = self->hop_state();
        parent = self->parent();
        if (u32(state) >= counted_hop_state_count) goto tail;
        BLOCK(0x80124A18, 7);
        JUMP(counted_hop_cases[state])
        CASE(0x80124A34, 6) {
            // Set-up waits until the actor is level with the parent or lower. Until then only the
            // tail runs.
            if (self->y() < parent->y()) goto tail;
            BLOCK(0x80124A4C, 22);
            // Slots 2, 3 and 4 read counts 0, 1 and 2; other slots fall outside the copied table.
            count = counts[self->slot() - 2];
            self->half_5A() = 0;
            self->landing_toggle() = 0;
            ++self->hop_state();
            self->kind_active_byte() = 1;
            self->set_up_byte() = 16;
            // Fixes the direction for all later hops: odd slots go towards larger x, even slots
            // towards smaller x.
            self->hop_phase() = self->slot() & 1;
            self->hop_counter() = count;
            CALL(resident_80077B38(self, overlay_data_8014C808, 4, count), 0x80124AA4, 2);
            goto tail;
        }
        CASE(0x80124AAC, 6) {
            self->y_speed() = -6144;
            self->y_acceleration() = 1024;
            goto next_state;  // shares the high launch's last block
        }
        CASE(0x80124AC4, 11) {
            flight_step(self, v1);
            v0 = side_step;
            if (self->hop_phase() != 0) {
                BLOCK(0x80124AF0, 3);
                goto step_x;
            }
            BLOCK(0x80124AFC, 2);
            v0 = -side_step;
        step_x:
            JOIN(0x80124B04, 8);
            self->fine_x() += s32(v0);
            // A hop ends by height, when y is no longer less than the parent's, not by the landed
            // byte that the z hopper uses.
            if (self->y() < parent->y()) goto tail;
            BLOCK(0x80124B24, 7);
            // Snaps to the parent's height and clears the fraction, so overshoot does not build up
            // from hop to hop.
            self->fine_y() = parent->y() << 16;
            // With a count of 3, the first two landings leave 2 and 1 and step the state back for
            // another launch; the third leaves 0 and steps it on. A starting count of 0 would go
            // past zero and keep hopping.
            if (--self->hop_counter() != 0) {
                BLOCK(0x80124B50, 3);
                --self->hop_state();
                goto landed;
            }
            BLOCK(0x80124B40, 4);
            // Leaves one hop in the counter, so coming back to this case would end it at the first
            // landing.
            self->hop_counter() = 1;
            ++self->hop_state();
        landed:
            JOIN(0x80124B5C, 9);
            self->landing_toggle() = 1 - self->landing_toggle();
            CALL(landing_call(), 0x80124B80, 2);
            goto tail;
        }
        CASE(0x80124B88, 7) {
            // 32 units upward a frame against the 24 of a counted hop, with half its pull, so this
            // launch goes much higher.
            self->y_speed() = -8192;
            self->y_acceleration() = 512;
            self->kind_active_byte() = 2;
        next_state:
            JOIN(0x80124BA4, 3);
            ++self->hop_state();
            goto tail;
        }
        CASE(0x80124BB0, 4) {
            // Free flight keeps the same sideways step but has no landing test and leaves the
            // state as it is.
            v0 = side_step;
            if (self->hop_phase() != 0) {
                BLOCK(0x80124BC0, 3);
                goto free_flight_x;
            }
            BLOCK(0x80124BCC, 3);
            v0 = -side_step;
        free_flight_x:
            JOIN(0x80124BD8, 10);
            self->fine_x() += s32(v0);
            flight_step(self, v1);
        }
        END_JUMP

    tail:
        JOIN(0x80124C00, 2);
        CALL(resident_rand(), 0x80124C08, 3);
        // About one frame in 64 makes the extra call, whatever the state.
        if ((v0 & 63) != 0) goto resident_steps;
        BLOCK(0x80124C14, 3);
        CALL(resident_8003116C(call_8003116C_a0_8, word(self->position()), call_8003116C_a2_with_8), 0x80124C20);
    resident_steps:
        BLOCK(0x80124C20, 2);
        CALL(resident_8007778C(self), 0x80124C28, 2);
        CALL(resident_80077B5C(self), 0x80124C30, 4);
        // The state is read again after the resident calls, so a change made during this frame
        // counts.
        if (self->hop_state() != state_8) goto out;
        BLOCK(0x80124C40, 4);
        if (self->byte_01() != 0) goto out;
        BLOCK(0x80124C50, 3);
        self->mode() = 2;
        self->hop_state() = 0;
        self->byte_06() = 0;
    out:
        JOIN(0x80124C5C, 4);
        return frame.ret();
    }
}

// ---- at a home spot ----

constexpr Address home_spots = 0x80109B7C;  // two, from slot 2 on

struct HopAtHome {
    enum : u8 { set_up, launch, flight };
};

// Runs one frame of the home hopper. Heights and sideways limits are measured from its table
// entry, copied to the frame on each call, rather than from a parent.
Answer hop_worker_80124C6C() {
    constexpr Frame frame{48, 0x20, s0, s1, ra};
    constexpr LocalTable<u8> spots{0x10};
    constexpr Ref<SlottedActor> self{s0};
    constexpr Ref<ShortVector> home{s1};
    constexpr Int spot_number{a1}, state{v1}, phase{v1}, x{v1};

    ROUTINE(0x80124C6C, 31) {
        frame.open();
        self = a0;
        copy_unaligned(word(spots), home_spots, 12);
        // Slots 2 and 3 give spots 0 and 1, each six bytes long. The table has no entry for other
        // slots.
        spot_number = u8(self->slot()) - 2;
        home = word(spots) + 6 * u8(spot_number);
        state = self->hop_state();
        if (state == HopAtHome::launch) goto launch;
        RUN(0x80124CE8, 0x80124D08, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(HopAtHome::set_up) {
            BLOCK(0x80124D10, 17);
            self->hop_state() = HopAtHome::launch;
            self->kind_active_byte() = 1;
            self->set_up_byte() = 16;
            self->half_5A() = 0;
            // The spot number doubles as the first phase, so slot 2 begins with a straight hop and
            // slot 3 with a sideways one.
            self->hop_phase() = spot_number;
            self->landing_toggle() = spot_number;
            self->x() = home->x();
            self->y() = home->y();
            self->z() = home->z();
            CALL(resident_80077B38(self, overlay_data_8014C808, 4), 0x80124D54, 2);
            // Unlike the z hopper's set-up, this one ends the call; the launch comes on the next.
            goto out;
        }
        WHEN(HopAtHome::flight) goto flight;
        else goto out;

    launch:
        BLOCK(0x80124D5C, 14);
        phase = self->hop_phase();
        self->hop_state() = HopAtHome::flight;
        // Phase 0 gives speeds 0 and -6144 with pull 384. Phase 1 gives x speed -1024, four units
        // a frame towards smaller x, y speed -4096 and pull 416.
        self->x_speed() = -(s32(phase) << 10);
        self->y_speed() = (s32(phase) << 11) - 6144;
        self->y_acceleration() = (s32(phase) << 5) + 384;
    flight:
        JOIN(0x80124D94, 2);
        CALL(resident_8007778C(self), 0x80124D9C, 2);
        if (v0 == 0) goto out;
        BLOCK(0x80124DA4, 12);
        self->fine_x() += s32(self->x_speed()) << 8;
        x = self->x();
        // v0 is both the limit being tested and the value stored at clamp, so it must hold the
        // limit that was crossed when the jump is taken.
        v0 = home->x() - clamp_reach;
        if (x < s32(v0)) goto clamp;
        BLOCK(0x80124DD4, 4);
        v0 = home->x() + clamp_reach;
        if (!(s32(v0) < x)) goto flight_move;
    clamp:
        BLOCK(0x80124DE4, 1);
        self->x() = v0;
    flight_move:
        JOIN(0x80124DE8, 11);
        flight_step(self, v0);
        CALL(resident_80077B5C(self), 0x80124E14, 6);
        // Lands when y reaches the home height. The launch state set below then starts the next
        // hop on the following call.
        if (self->y() < home->y()) goto out;
        BLOCK(0x80124E2C, 13);
        self->hop_state() = HopAtHome::launch;
        // Flips between 0 and 1, which alternates the hops and keeps the toggle byte equal to the
        // phase.
        v0 = 1 - self->hop_phase();
        self->hop_phase() = v0;
        self->landing_toggle() = v0;
        self->y() -= 8;
        CALL(landing_call(), 0x80124E60);
    out:
        BLOCK(0x80124E60, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::slotted_actors

BODY(stage_d, func_801246B4, stage_d::slotted_actors::hop_worker_801246B4());
BODY(stage_d, func_801249D4, stage_d::slotted_actors::hop_worker_801249D4());
BODY(stage_d, func_80124C6C, stage_d::slotted_actors::hop_worker_80124C6C());
