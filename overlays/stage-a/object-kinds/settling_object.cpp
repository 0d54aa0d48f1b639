// A settling and bobbing object and its spawner: the object steps to the ground height and bobs there, and is made
// only until it has been taken once. Three other stages share the spawner.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/object-kinds/object_record.h"

namespace {

using namespace stage_a_objects;

// These fields lie over bytes that other kinds use differently: +0x4A is the bob phase here but a
// direction factor in the swaying object. They have this meaning only while this kind's behaviour
// runs the record.
struct SettlingObject : ObjectRecord {
    // Holds a MotionSubState. set_up writes it only when the object must move towards higher y;
    // otherwise the value already in the record stands.
    FIELD(u8, motion_sub_state, 0x05)
    FIELD(s16, bob_phase, 0x4A)
    FIELD(s16, retire_watch, 0x60)
    FIELD(s16, retire_countdown, 0x62)
    FIELD(s16, ground_height_kept, 0x64)
};

/// What tells one stage's spawner from another's.
struct SpawnerVariant {
    Routine behaviour;
    // The spawner refuses while this bit is set. The variants use 0x20, 0x08, 0x02 and 0x04, so
    // taking one variant's object does not block another's.
    int taken;  // its bit of taken_object_bits
};

// The first three have an arm in motion_worker_body. stopped_short has none, so once it is stored
// the motion leaves y alone.
enum MotionSubState { y_decreasing, y_increasing, resting, stopped_short };
enum RetireWatch { watching, counting_down };

/// Its main state 2, which code outside these routines sets.
struct SettlingState {
    enum : u8 { taken = 2 };
};

// The address is that of settling_object below. The spawner tests the bit and the taken state sets
// it, so both must use this one value.
constexpr SpawnerVariant own_variant{{0x8012DA44}, 0x20};
constexpr int alloc_a3 = 86, byte_03_value = 5, taken_argument = 68, value_48 = 48;
// The bob offset is the sine shifted right by 7, so a sine of 1280 moves y by 10.
constexpr int y_step = 10, bob_step = 64, bob_shift = 7, retire_count = 90;
constexpr Routine motion_worker{0x8012D8F4};

constexpr Frame small_frame{32, 16, s0, s1, ra};
constexpr Ref<SettlingObject> self{s0};

/// Answers whether one was made at the place of the parent record in a0.
Answer spawn(SpawnerVariant spawner) {
    constexpr Ref<Actor> parent{s0}, spawned{v1};

    ROUTINE(0x8012E1A4, 11) {
        small_frame.open();
        parent = a0;
        s1 = area_number.address;
        // Either reason is enough to refuse: the object was taken before, or one is still present.
        // Both are tested before the allocation, so a refusal leaves no record behind.
        IF (taken_object_bits & spawner.taken, OR(0x8012E1D0, 4, present_latch)) goto nothing;
        BLOCK(0x8012E1E0, 5);
        CALL(resident_actor_alloc(parent, 0, 2, alloc_a3), 0x8012E1F4, 3);
        if ((spawned = v0)) {
            BLOCK(0x8012E208, 17);
            spawned->behaviour() = spawner.behaviour;
            spawned->x() = parent->x();
            spawned->y() = parent->y();
            spawned->z() = parent->z();
            spawned->zone() = parent->zone();
            // Set only after the allocation has succeeded, so a failed attempt can be repeated.
            // The object's own routine clears it again on retiring or being taken.
            present_latch = true;
            CALL(resident_8003116C(value_48, word(spawned->position()), -10), 0x8012E24C, 4);
            CALL(resident_80074590(55, 32, 0), 0x8012E25C, 1);
            v0 = true;
        } else {
        // The early refusal jumps in here and shares the false answer with a failed allocation.
        nothing:
            BLOCK(0x8012E200, 2);
            v0 = false;
        }
        JOIN(0x8012E260, 5);
        return small_frame.ret();
    }
}

/// With the ground's height in hand from the test.
void start_bobbing(s32 ground) {
    // Replaces the overshoot of the last step with the exact height. bob_phase is not reset here;
    // set_up left it at 0, so the bob starts from this height.
    self->y() = ground;
    self->motion_sub_state() = resting;
}

/// The ground's height is read after the step is stored, and kept for the settling store.
Answer motion_worker_body() {
    constexpr Int sub_state{s1}, stops{v0}, sine{v0}, ground{v1};

    ROUTINE(0x8012D8F4, 6) {
        small_frame.open();
        self = a0;
        CALL(resident_8004766C(self), 0x8012D90C, 4);
        sub_state = self->motion_sub_state();
        RUN(0x8012D91C, 0x8012D940, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(y_decreasing) {
            BLOCK(0x8012D948, 10);
            {
                const s16 y = self->y() -= y_step;
                ground = self->ground_height_kept();
                // Still beyond the ground, so the next call steps again. With ground 100 and y
                // 115, the first call gives 105 and goes on; the second gives 95, which
                // start_bobbing puts back to 100.
                if (s16(ground) < y) goto finish;
            }
            BLOCK(0x8012D970, 4);
            start_bobbing(ground);
        }
        WHEN(y_increasing) {
            BLOCK(0x8012D980, 10);
            {
                const s16 y = self->y() += y_step;
                ground = self->ground_height_kept();
                // The mirror of the other direction: with ground 100 and y 85, the first call
                // gives 95, still short, and the second gives 105 and settles at 100.
                if (y < s16(ground)) goto still_short;
            }
            BLOCK(0x8012D9A8, 3);
            start_bobbing(ground);
            goto finish;
        still_short:
            BLOCK(0x8012D9B4, 4);
            // Short of the ground, the object may still be halted. A nonzero flag_29 halts it at
            // once; otherwise the call must answer exactly 1, and with another answer the movement
            // continues on the next call.
            if (!self->flag_29()) {
                BLOCK(0x8012D9C4, 4);
                CALL(resident_80049250(self, 0, 30), 0x8012D9D4, 2);
                if (stops != 1) goto finish;
            }
            BLOCK(0x8012D9DC, 2);
            self->motion_sub_state() = stopped_short;
        }
        WHEN(resting) {
            // True on the first resting call, and again whenever the masked phase comes back to 0,
            // so the record is spawned once per round of the bob and not on each call.
            IF (AT(0x8012D9E4, 4, self->bob_phase() == 0)) {
                BLOCK(0x8012D9F4, 4);
                CALL(spawn_2327_record(self->position(), -10, 20, 100), 0x8012DA04);
            }
            BLOCK(0x8012DA04, 3);
            CALL(resident_sin(self->bob_phase()), 0x8012DA10, 8);
            // Computed from the kept height and not from the current y, so the offsets do not add
            // up over time. The phase moves on afterwards, so this call uses the old one.
            self->y() = self->ground_height_kept() + (sine >> bob_shift);
            self->bob_phase() = (self->bob_phase() + bob_step) & angle_mask;
        }
    finish:
        JOIN(0x8012DA30, 5);
        return small_frame.ret();
    }
}

Answer set_up() {
    SECTION(0x8012DAA0) {
        BLOCK(0x8012DAA0, 17);
        self->main_state() = Life::running;
        self->byte_0B() = table_set_up_actor::set_up_16;
        self->flags_0D() = 0;
        self->half_5A() = 0;
        self->byte_08() = 0;
        self->half_5C() = 0;
        self->byte_5E() = 1;
        self->byte_03() = byte_03_value;
        self->resource() = resource_ptr_table[shared_resource_word];
        CALL(resident_80077B38(self, table_801486EC, 0), 0x8012DAE4, 3);
        self->byte_47() = 0;
        CALL(resident_8004766C(self), 0x8012DAF0, 13);
        self->half_80() = 30;
        self->half_82() = 60;
        self->half_84() = 60;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->half_86() = 90;
        self->bob_phase() = 0;
        self->retire_watch() = watching;
        // Must come before the comparison below, which chooses the direction from the height that
        // the probe leaves in ground_height.
        CALL(probe_ground(self, self->y()), 0x8012DB24, 9);
        self->ground_height_kept() = ground_height;  // whether or not the probe found anything
        // A y of 50 with ground 100 needs increasing steps. When y equals the ground, a decreasing
        // step passes it at once and settles on the first motion call.
        if (self->y() < self->ground_height_kept()) {
            BLOCK(0x8012DB48, 2);
            self->motion_sub_state() = y_increasing;
        }
        return done();
    }
}

/// A countdown that +0x01 does not stop retires the object.
Answer watch_for_retiring() {
    constexpr Int watch{v1};

    SECTION(0x8012DB78) {
        watch = self->retire_watch();
        PASS(0x8012DB78, 2, watch != watching);
        PASS(0x8012DB80, 2, watch != watching && watch != counting_down);
        SELECT(watch)
        WHEN(watching) {
            BLOCK(0x8012DB88, 4);
            // While the gate is nonzero the watch stays as it is; the countdown starts on the
            // first call that finds it zero.
            if (self->run_gate()) return done();
            BLOCK(0x8012DB98, 4);
            self->retire_watch() = counting_down;
            self->retire_countdown() = retire_count;
        }
        WHEN(counting_down) {
            BLOCK(0x8012DBA8, 4);
            // A nonzero gate cancels the countdown. The next one starts again from the full 90,
            // not from where this one stopped.
            if (self->run_gate()) {
                BLOCK(0x8012DBB8, 2);
                self->retire_watch() = watching;
                return done();
            }
            BLOCK(0x8012DBC0, 7);
            // The count must go below zero: from 90, the 90th decrement gives 0 and still returns,
            // and the 91st gives -1 and retires the object.
            if (--self->retire_countdown() >= 0) return done();
            BLOCK(0x8012DBDC, 4);
            // The latch is released but the taken bit is left alone, so the spawner can make the
            // object again later.
            present_latch = false;
            self->main_state() = Life::retiring;
        }
        return done();
    }
}

Answer settling_object() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s1};

    ROUTINE(0x8012DA44, 10) {
        frame.open();
        self = a0;
        s2 = 1;
        // Read once before the choice, so a state stored by one of the arms takes effect on the
        // next call.
        main_state = self->main_state();
        RUN(0x8012DA6C, 0x8012DA98, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8012DAA0, 0x8012DB48, set_up());
        WHEN(Life::running) {
            BLOCK(0x8012DB50, 2);
            CALL(resident_80077B5C(self), 0x8012DB58, 2);
            CALL(motion_worker(self), 0x8012DB60, 2);
            CALL(resident_8007778C(self), 0x8012DB68, 4);
            // Runs last, so it sees the gate as the motion and the calls before it leave it.
            RUN(0x8012DB78, 0x8012DBDC, watch_for_retiring());
        }
        WHEN(SettlingState::taken) {
            BLOCK(0x8012DBEC, 4);
            RUN(0x8012DBFC, 0x8012DC04, is_taken_state(self));
            if (passed()) {
                BLOCK(0x8012DC0C, 8);
                present_latch = false;
                // From here on the spawner refuses for good as far as this bit stays set, although
                // the latch has just been released.
                taken_object_bits |= own_variant.taken;
                CALL(resident_8004D4C4(taken_argument, 1), 0x8012DC2C, 2);
                CALL(resident_8004B0D8(self), 0x8012DC34, 2);
                self->main_state() = Life::retiring;
            }
            JOIN(0x8012DC3C, 2);
            // Runs whether or not the test passed. Until it passes, the main state stays at taken
            // and the test is repeated on the next call.
            CALL(resident_8007778C(self), 0x8012DC44, 2);
        }
        WHEN(Life::retiring) {
            BLOCK(0x8012DC4C, 2);
            CALL(resident_8007A624(self), 0x8012DC54);
        }
        BLOCK(0x8012DC54, 6);
        return frame.ret();
    }
}

Answer spawn_settling_object() { return spawn(own_variant); }

/// Stage E's twin, with that stage's behaviour word: the spawner of that stage's bobbing object.
Answer spawn_bobbing_object() { return spawn({{0x80123CFC}, 0x04}); }
Answer spawn_hopping_actor() { return spawn({{0x801398DC}, 0x08}); }

}  // namespace

BODY(stage_a, func_8012D8F4, motion_worker_body());
BODY(stage_a, func_8012DA44, settling_object());

BODY(stage_a, func_8012E1A4, spawn_settling_object());
BODY(stage_b, func_80139CBC, spawn_hopping_actor());
BODY(stage_d, func_801280E8, spawn({{0x80127D1C}, 0x02}));
BODY(stage_e, func_80123F28, spawn_bobbing_object());
