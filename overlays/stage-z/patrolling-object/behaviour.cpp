// A patrolling object's life: its spawner, and the driver that sets it up at its kind's place and runs its kind each
// frame.
#include "game/compare_tree.h"
#include "overlays/stage-z/patrolling-object/patrolling_object.h"

namespace stage_z::patrolling_object {
namespace {

constexpr Routine driver{0x801333F0}, idle{0x80132BE4}, shuttle_kind_3{0x8013311C}, shuttle_kind_4{0x801332B0};
// The spawner's caller passes the kind with 50 added, and set_up takes it off again.
constexpr int kind_offset = 50, value_5 = 5;
constexpr Address table_8013BA14 = 0x8013BA14;
constexpr Cell<u32> set_up_word = resource_ptr_table[29], word_3C_value = resource_ptr_table[32];
enum Kind : u8 { last_idle_kind = 2, kind_3 = 3, kind_4 = 4 };
/// Values of the lifecycle byte +4.
struct Lifecycle {
    // set_up moves 0 to running, and run_frame moves running to release. In idle the driver does
    // nothing.
    enum : u8 { set_up_pending, running, idle, release };
};

/// (parent, kind + 50): the new record, or 0.
Answer spawn_patrolling_object_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    // The parent and kind are kept in saved registers because the allocation call may overwrite a0
    // and a1.
    constexpr Ref<Actor> parent{s0};
    constexpr Int kind_plus_50{s1};
    constexpr Ref<PatrollingObject> made{v0};

    ROUTINE(0x801335A0, 11) {
        frame.open();
        parent = a0;
        kind_plus_50 = a1;
        CALL(resident_actor_alloc(0, 3, 3, 16), 0x801335CC, 3);
        // made is v0, the return register, so a failed allocation returns its 0 directly and no
        // field is written.
        if (!made) goto finish;
        BLOCK(0x801335D8, 7);
        made->behaviour() = driver;
        // Until set_up has run, this byte holds the offset value, for example 53 for kind 3, and
        // must not be used as a table index.
        made->kind_byte() = kind_plus_50;
        made->parent() = parent;
        made->flags_28() |= 0x80;
    finish:
        BLOCK(0x801335F4, 6);
        return frame.ret();
    }
}

// set_up and run_frame open no frame of their own; they rely on driver_body having saved s0 and
// loaded self.
constexpr Ref<PatrollingObject> self{s0};

Answer set_up() {
    constexpr Int answer_800519E0{v0}, k{v0};

    SECTION(0x80133448) {
        BLOCK(0x80133448, 7);
        CALL(resident_800519E0(self, value_5, set_up_word, table_8013BA14), 0x80133464, 2);
        if (!answer_800519E0) {
            BLOCK(0x8013346C, 3);
            // Only an answer of 0 puts this word in resource; set-up then goes on in either case.
            self->resource() = word_3C_value;
        }
        JOIN(0x80133478, 21);
        // The kind is taken as it is stored, not read back.
        k = u8(self->kind_byte() - kind_offset);
        // From here on the byte is the plain kind that run_frame compares and the idle hop uses to
        // find its landing height. A second pass through set_up would take off 50 again and wrap:
        // 3 would become 209.
        self->kind_byte() = k;
        {
            // k is used as it comes, so the spawner must be given 50 plus a kind that has an entry
            // in start_positions.
            const Ptr<StartPosition> start = start_positions[k];
            self->x() = start->x();
            self->y() = start->y();
            self->z() = start->z();
        }
        CALL(call_80077C40(self, selector_4), 0x801334CC, 7);
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        // This relies on the byte being 0 and makes it running, so the kind's routine is first
        // reached on the driver's next call.
        ++self->lifecycle_byte();
        return done();
    }
}

/// Only while progress_800BF816 is set does a patrolling object run; a clear progress_800BF816 releases the record.
Answer run_frame() {
    constexpr Int test_answer{v0}, kind{v1};

    SECTION(0x801334E8) {
        BLOCK(0x801334E8, 5);
        if (!progress_800BF816) {
            BLOCK(0x801334FC, 2);
            // The kind is not run in this call; the driver passes the record to resident_8007A624
            // on its next one.
            self->lifecycle_byte() = Lifecycle::release;
            return done();
        }
        JOIN(0x80133504, 2);
        CALL(resident_8007778C(self), 0x8013350C, 2);
        // An answer of 0 skips the kind and both closing calls for this frame, but the record
        // stays running and is tested again on the next.
        if (!test_answer) return done();
        BLOCK(0x80133514, 4);
        kind = self->kind_byte();
        PASS(0x80133524, 2, kind != 1);
        PASS(0x8013352C, 2, kind == 0);
        PASS(0x80133534, 2, kind >= 2);
        PASS(0x8013353C, 2, kind >= kind_3);
        SELECT(kind)
        WHEN(0, 1, last_idle_kind) {
            BLOCK(0x80133544, 2);
            CALL(idle(self), 0x8013354C, 2);
        }
        WHEN(kind_3) {
            BLOCK(0x80133554, 2);
            CALL(shuttle_kind_3(self), 0x8013355C, 2);
        }
        WHEN(kind_4) {
            BLOCK(0x80133564, 2);
            CALL(shuttle_kind_4(self), 0x8013356C);
        }
        // Reached after the kind's routine, and also for a kind above 4, which has no routine but
        // still gets both closing calls.
        BLOCK(0x8013356C, 2);
        CALL(resident_80076D68(self), 0x80133574, 2);
        CALL(resident_800518FC(self), 0x8013357C, 2);
        return done();
    }
}

Answer driver_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int lifecycle{v1};

    ROUTINE(0x801333F0, 9) {
        frame.open();
        self = a0;
        // Read once per call, so a change made by set_up or run_frame takes effect on the next
        // call.
        lifecycle = self->lifecycle_byte();
        if (lifecycle != Lifecycle::running) {
            RUN(0x80133414, 0x80133440, section::pass_tree_of_four(lifecycle));
            SELECT(lifecycle)
            WHEN(Lifecycle::set_up_pending) RUN(0x80133448, 0x801334CC, set_up());
            WHEN(Lifecycle::release) {
                BLOCK(0x80133584, 2);
                CALL(resident_8007A624(self), 0x8013358C);
            }
        } else {
            RUN(0x801334E8, 0x8013357C, run_frame());
        }
        BLOCK(0x8013358C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::patrolling_object

BODY(stage_z, func_801335A0, patrolling_object::spawn_patrolling_object_body());
BODY(stage_z, func_801333F0, patrolling_object::driver_body());
