// The post object's life: its spawning, its set-up at its start post, its phases, and the join, once-only and
// hand-over steps of life state 2.
#include "game/compare_tree.h"
#include "overlays/stage-z/post-object/post.h"

namespace stage_z::post_object {
namespace {

// Sub-types 10, 11 and 12 stand for posts 0, 1 and 2.
constexpr u8 value_46 = 46, first_sub_type = 10;
constexpr int once_only_a0 = 139, once_only_a2 = -40, join_a0 = 57;
enum OnceOnlyMotion { once_only_motion = 2 };

struct Post {
    s16 x, y, z;
    u8 zone_kind;
};
// Indexed by post number. Each zone kind is one that the free phase limits, and each start z lies
// inside its limits: post 1 starts at 9101, between 7519 and 9776.
constexpr Post start_posts[] = {{15744, -9484, 12364, 1}, {14976, -9292, 9101, 8}, {13248, -12172, 9451, 6}};

constexpr Table<u32> state_2_cases{0x80109AB4};
constexpr u8 state_2_case_count = 7;

constexpr Ref<PostObject> self{s1};

/// (parent, sub-type): a post object with that sub-type, or 0 when the allocator answers 0.
Answer spawn_post_object() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> parent{s1};
    constexpr Ref<PostObject> child{v1};
    constexpr Int sub_type{s0};

    ROUTINE(0x8011FB18, 10) {
        frame.open();
        // Parent and sub-type are kept in saved registers because both are needed after the
        // allocator call, which may overwrite the argument registers.
        parent = a0;
        sub_type = a1;
        CALL(resident_actor_alloc_alt(3, 2, 0), 0x8011FB40, 3);
        child = v0;
        if (!child) {
            v0 = 0;
            goto leave;
        }
        BLOCK(0x8011FB4C, 9);
        {
            const u8 byte_28 = child->byte_28();
            child->byte_02() = value_46;
            child->sub_type() = sub_type;
            child->behaviour() = post_object_behaviour;
            // This link shares +0x10 with replaced_head, so it can be read as the parent only
            // until the join step overwrites it.
            child->parent() = parent;
            // Bit 0x80 is added to the value read above, so the other bits stay as the allocator
            // left them.
            child->byte_28() = byte_28 | 0x80;
        }
        v0 = child;
    leave:
        JOIN(0x8011FB70, 6);
        return frame.ret();
    }
}

void place_at(const Post& post) {
    self->x() = post.x;
    self->y() = post.y;
    self->z() = post.z;
}

Answer set_up() {
    constexpr Int done_now{v0}, b{v1}, one{s0};

    SECTION(0x8011F7FC) {
        BLOCK(0x8011F7FC, 2);
        CALL(set_up_on_first_frame(self, 1), 0x8011F804, 2);
        // On an answer of 0 the life state is still life_set_up, so the whole set-up is tried
        // again on the next frame.
        if (!done_now) return done();
        BLOCK(0x8011F80C, 6);
        // Post number and sub-type are the same byte, +0x03, so this subtraction may run only once
        // per object: 12 becomes 2, but a second pass would turn 2 into 248. The life state
        // increment below prevents that pass.
        b = self->post_number() = u8(self->sub_type() - first_sub_type);
        RUN(0x8011F824, 0x8011F848, section::pass_wide_tree_of_three(b));
        SELECT(b)
        WHEN(0) {
            BLOCK(0x8011F850, 8);
            place_at(start_posts[0]);
            // The register s0 holds 1 from the start of the behaviour routine, which equals the
            // zone kind in the table for post 0.
            self->zone_kind() = one;
        }
        WHEN(1) {
            BLOCK(0x8011F870, 8);
            place_at(start_posts[1]);
            a0 = start_posts[1].zone_kind;
            goto store_zone_kind;
        }
        WHEN(2) {
            BLOCK(0x8011F890, 7);
            place_at(start_posts[2]);
            a0 = start_posts[2].zone_kind;
        store_zone_kind:
            JOIN(0x8011F8AC, 1);
            self->zone_kind() = a0;
        }
        else {
            // Any other post number leaves position and zone kind as they were, and the rest of
            // the set-up still runs.
            BLOCK(0x8011F8B0, 2);
        }
        JOIN(0x8011F8B8, 19);
        self->motion_table() = stage_z_motion_table;
        self->kind_active_byte() = one;
        self->extents(0) = 96;
        self->extents(1) = 192;
        self->extents(2) = 64;
        self->extents(3) = 160;
        self->phase() = free;
        // Stored before the action choice below, which reads it.
        self->byte_1B() = 3;
        ++self->life_state();
        CALL(choose_next_action(self), 0x8011F904, 5);
        // The answer of the choice becomes the first action, so the free phase has a valid index
        // into its action table on the next frame.
        self->action_number() = v0;
        self->half_66() = 0;
        self->half_68() = 0;
        self->half_6A() = 0;
        return done();
    }
}

/// The join step: it becomes the head of the follower list, takes its place in the line and starts to follow.
Answer join() {
    constexpr Int i{a0}, progress{a1};

    SECTION(0x8011FA00) {
        progress = progress_flags;
        // The old head is saved before the list head is replaced. This links the followers from
        // newest to oldest, and track_leader can find the one ahead through it.
        self->replaced_head() = follower_list_head;
        follower_list_head = self;
        self->place_in_line() = 0;
        // Counts the objects already in line. With posts 0 and 2 set, an object of post 1 gets
        // place 2. The count has to come before its own bit is set below, or it would include
        // itself.
        i = 0;
        do {
            JOIN(0x8011FA00, 5);
            if (post_flags & (1 << (i & 31))) {
                BLOCK(0x8011FA14, 4);
                ++self->place_in_line();
            }
            JOIN(0x8011FA24, 4);
        } while ((i = i + 1) < 3);
        BLOCK(0x8011FA34, 16);
        post_flags = post_flags | (1 << (self->post_number() & 31)) | bit_31;
        a3 = progress;
        self->motion_table() = stage_z_motion_table;
        CALL(resident_80041718(self, 0, 0), 0x8011FA74, 7);
        // Phase and life state change together, so the next frame enters the follow phase; the
        // common tail of life state 2 still runs on this one.
        self->phase() = following;
        self->state() = 0;
        self->sub_state() = 0;
        self->life_state() = life_active;
        CALL(resident_8004ED94(join_a0, 66), 0x8011FA90, 2);
        return done();
    }
}

Answer once_only_step() {
    constexpr Int one{s0};

    SECTION(0x8011FAA8) {
        // The sub-state is the once-only guard: the first pass sets it to 1, and later frames in
        // this step return here and go on to the common tail.
        if (self->sub_state() != 0) return done();
        BLOCK(0x8011FAA8, 6);
        self->sub_state() = one;
        CALL(resident_80074590(once_only_a0, 0, once_only_a2), 0x8011FAC0, 5);
        return leave_to_callee(resident_80077C40(self, stage_z_motion_table, once_only_motion), 0x8011FAD4);
    }
}

Answer post_object_behaviour_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int life{a0}, phase{v1}, table_index{v1}, one{s0};
    constexpr Address call_80076D68 = 0x8011FAEC;

    ROUTINE(0x8011F7A4, 9) {
        frame.open();
        self = a0;
        life = self->life_state();
        // Set before the dispatch because set_up() and once_only_step() read 1 from this register
        // without loading it themselves.
        one = 1;
        RUN(0x8011F7C8, 0x8011F7F4, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(life_set_up) RUN(0x8011F7FC, 0x8011F904, set_up());
        WHEN(life_active) {
            BLOCK(0x8011F918, 4);
            phase = self->phase();
            RUN(0x8011F928, 0x8011F954, section::pass_tree_of_four(phase));
            SELECT(phase)
            WHEN(free) {
                BLOCK(0x8011F95C, 2);
                CALL(be_free(self), 0x8011F964, 2);
            }
            WHEN(following) {
                BLOCK(0x8011F96C, 2);
                CALL(follow_phase(self), 0x8011F974, 2);
            }
            WHEN(leaping) {
                BLOCK(0x8011F97C, 2);
                CALL(leap_and_bounce(self), 0x8011F984, 2);
                // Enters the common tail at its last call, so a leaping object gets
                // resident_80076D68 but neither the forced flag nor the two calls before it.
                return continue_at(call_80076D68);
            }
            WHEN(carried) {
                BLOCK(0x8011F98C, 2);
                CALL(be_carried(self), 0x8011F994, 2);
            }
        }
        WHEN(life_join_and_hand_over) {
            BLOCK(0x8011F99C, 5);
            // The table has seven entries, so a state of 7 or more skips the jump and goes
            // straight to the common tail.
            if ((table_index = self->state()) >= state_2_case_count) goto common_tail;
            BLOCK(0x8011F9B0, 7);
            JUMP(state_2_cases[table_index])
            CASE(0x8011F9CC, 2) {  // the hand-over step
                CALL(fixed_arc(self), 0x8011F9D4, 2);
            }
            CASE(0x8011F9DC, 9) RUN(0x8011FA00, 0x8011FA90, join());
            CASE(0x8011FA98, 4) RUN(0x8011FAA8, 0x8011FAC0, once_only_step());
            END_JUMP
        common_tail:
            BLOCK(0x8011FAD4, 1);
            JOIN(0x8011FAD8, 3);
            // In life state 2 the flag is forced to 1 each frame, whatever value the earlier
            // phases left in it.
            self->flag() = 1;
            CALL(resident_80077E7C(self), 0x8011FAE4, 2);
            CALL(resident_800518FC(self), 0x8011FAEC, 2);
            CALL(resident_80076D68(self), 0x8011FAF4, 2);
        }
        WHEN(life_done) {
            BLOCK(0x8011FAFC, 2);
            CALL(resident_8007A624(self), 0x8011FB04);
        }
        BLOCK(0x8011FB04, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::post_object

BODY(stage_z, func_8011F7A4, stage_z::post_object::post_object_behaviour_body());
BODY(stage_z, func_8011FB18, stage_z::post_object::spawn_post_object());
