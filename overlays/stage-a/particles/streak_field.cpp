// A field of 32 particles drawn as short motion streaks, from each one's new screen point back along its screen motion.
// They lie in a cube of 2048 units per side, and their coordinates wrap modulo 2048 as the field's scroll position
// moves.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

struct StreakField : EffectActor {
    NESTED(ShortVector, scroll, 0x2C)       // the field's scroll position
    NESTED(ShortVector, last_offset, 0x48)  // the x, y, z offsets of the previous call
    FIELD(u32, seed, 0x50)
};

constexpr int particle_count = 32, cube_side = 2048;
constexpr s16 no_coordinate = 0x7FFF;
constexpr u32 no_point = 0x7FFF7FFF;

/// Each particle's last screen point.
constexpr Array<ScreenPoint> streak_screen_table{0x801485E8};
constexpr Cell<s32> streak_rng_multiplier{0x801450D8};

namespace behaviour {

constexpr int drift_x = -12, drift_y = 101, drift_z = 56;
constexpr int bit_0x100 = 0x100;  // of progress_800BFE56: while it is set, the position stays

constexpr Ref<EffectActor> self{a0};

/// The fill of streak_screen_table: one block of 4.
Answer fill_streak_screen_table(Cursor<ScreenPoint> point, Int mark) {
    constexpr Int counter{v1};

    SECTION(0) {
        counter = 0, point = streak_screen_table[0], mark = no_point;
        do {
            JOIN(0x00, 4);
            point->xy() = mark;
            ++point;
            v0 = ++counter < particle_count;  // so it ends at 0
        } while (v0);
        return done();
    }
}

Answer drift() {
    SECTION(0x8011B404) {
        JOIN(0x8011B404, 6);
        if (progress_800BFE56 & bit_0x100) {
            BLOCK(0x8011B41C, 2);
            self->frame_flag() = false;
            return done();
        }
        BLOCK(0x8011B424, 4);
        if (progress_800BF816) {
            BLOCK(0x8011B434, 5);
            self->frame_flag() = false;
            RUN(0x8011B448, 0x8011B448, fill_streak_screen_table(Cursor<ScreenPoint>{a1}, a0));
            BLOCK(0x8011B458, 2);
            return done();
        }
        BLOCK(0x8011B460, 12);
        self->frame_flag() = true;
        self->x() += drift_x;
        self->z() += drift_z;
        self->y() += drift_y;
        return done();
    }
}

Answer run() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int state{v1};

    STORES(0x8011B3F8, 0x8011B454);
    ROUTINE(0x8011B398, 6) {
        frame.open();
        state = self->main_state();
        RUN(0x8011B3B0, 0x8011B3D4, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011B3DC, 4);
                RUN(0x8011B3EC, 0x8011B3EC, fill_streak_screen_table(Cursor<ScreenPoint>{a2}, a1));
                BLOCK(0x8011B3FC, 2);
                self->main_state() = Life::running;
            }
            RUN(0x8011B404, 0x8011B460, drift());
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8011B490, 2);
            CALL(resident_8007A624(self), 0x8011B498);
        }
        BLOCK(0x8011B498, 4);
        return frame.ret();
    }
}

}  // namespace behaviour

namespace drawer {

constexpr u32 first_colour = 0xFFFFFF, second_colour = 0x808080;
constexpr int argument_21 = 21;

constexpr Ref<LinePacket> packet{s2};
constexpr Cursor<ScreenPoint> last_point{s4, s6, 2};
constexpr Int generator{s3}, offset_x{fp}, offset_z{s7};

constexpr LocalRecord<ShortVector> corner{24};
constexpr Local<Ptr<StreakField>> self{32};
constexpr Local<s32> particles_left{36}, offset_y{40}, last_offset_x{44}, last_offset_y{48}, last_offset_z{52};
constexpr Local<u32> no_point_mark{56};

/// The cube's corner: view_origin plus half the third row of view_matrix, minus 1024 on each axis; and the field's
/// offsets from it.
void place_cube(Ptr<StreakField> field) {
    constexpr int half_side = cube_side / 2;
    const Ptr<MatrixRow> third_row = view_matrix->row(2);
    const s32 fx = third_row->x() >> 1, fy = offset_y = third_row->y() >> 1, fz = third_row->z() >> 1;
    s16 x0 = corner->x() = view_origin->x() - half_side;
    x0 = corner->x() = x0 + fx;
    s16 z0 = corner->z() = view_origin->z() - half_side;
    s16 y0 = corner->y() = view_origin->y() - half_side;
    z0 = corner->z() = z0 + fz;
    y0 = corner->y() = y0 + fy;

    // The corner's z and the field's x stay behind in a1 and a2 for the call that follows.
    a1 = z0;
    a2 = field->scroll()->x();
    offset_x = a2 - x0;
    offset_y = field->scroll()->y() - y0;
    offset_z = field->scroll()->z() - a1;
    last_offset_x = field->last_offset()->x();
    last_offset_y = field->last_offset()->y();
    last_offset_z = field->last_offset()->z();
}

/// Adds the view's translation to the corner turned into the view, leaving its last two words in a1 and a2.
void add_view_translation() {
    const Ptr<Vector> to = work_matrix->translation(), from = view_matrix->translation();
    to->x() += from->x();
    a1 = from->y();
    to->y() += a1;
    a2 = from->z();
    to->z() += a2;
}

/// One coordinate of the current particle.
struct Axis {
    Int r, t;  // the generator's high half, and that plus the call's offset

    void take_generator_step(s32 multiplier) const {
        r = generator >> 16;
        generator = word(mul(generator, multiplier)) + 1;
    }
    void place(Cell<s16> in_cube, s32 offset) const {
        t = word(r) + offset;
        in_cube = t & (cube_side - 1);
    }
    bool has_wrapped(s32 last_offset) const { return ((word(r) + last_offset) ^ word(t)) & cube_side; }
};

constexpr Axis axis_x{t0, t3}, axis_y{t1, t4}, axis_z{t2, t5};

void place_particle() {
    const s32 multiplier = streak_rng_multiplier;
    axis_x.take_generator_step(multiplier);
    axis_y.take_generator_step(multiplier);
    axis_z.take_generator_step(multiplier);
    axis_x.place(particle_coordinates->x(), offset_x);
    axis_y.place(particle_coordinates->y(), offset_y);
    axis_z.place(particle_coordinates->z(), offset_z);
}

Ptr<ScreenPoint> first_point() { return packet->vertex(0)->point(); }

void remember_point() {
    last_point->x() = first_point()->x();
    last_point->y() = first_point()->y();
}

/// The second point is the new point + 2 × (the previous point − the new point).
void build_streak() {
    const Ptr<ShadedVertex> second = packet->vertex(1);
    packet->colour() = gpu::command(gpu::shaded_line | gpu::translucent, first_colour);
    second->colour() = second_colour;
    const s32 last_x = last_point->x(), x = first_point()->x();
    const s32 last_y = last_point->y(), y = first_point()->y();
    second->point()->x() = x + 2 * (last_x - x);
    second->point()->y() = y + 2 * (last_y - y);
}

Answer draw_streak() {
    SECTION(0x80116A8C) {
        JOIN(0x80116A8C, 42);
        place_particle();
        project_point(particle_coordinates);
        if (projection_failed(point_depth_word)) {
            BLOCK(0x80116B34, 3);
            last_point->xy() = no_point_mark;
            return done();
        }
        BLOCK(0x80116B40, 14);
        store_point(first_point());
        gte::store(gte::SZ3, point_depth_word);
        RUN(0x80116B78, 0x80116B7C, section::depth_to_slot(point_depth_word, 2));
        IF (!passed(), OR(0x80116B8C, 13, axis_x.has_wrapped(last_offset_x)),
            OR(0x80116BC0, 2, axis_y.has_wrapped(last_offset_y)),
            OR(0x80116BC8, 2, axis_z.has_wrapped(last_offset_z))) {
            BLOCK(0x80116BD0, 3);
            last_point->xy() = no_point_mark;
            return done();
        }
        BLOCK(0x80116BDC, 4);
        if (last_point->x() == no_coordinate) {
            BLOCK(0x80116CBC, 6);
            remember_point();
            return done();
        }
        BLOCK(0x80116BEC, 40);
        build_streak();
        link_packet(packet.get(), ordering_slot(point_depth_word));
        remember_point();
        packet += LinePacket::size;
        CALL(resident_80083DE0(word(packet), 0, 1, argument_21, 0), 0x80116C8C, 12);
        emit_as<ModePacket>(packet, ordering_slot(point_depth_word));
        return done();
    }
}

Answer draw() {
    constexpr Frame frame{104, 64, s5, s4, s1, s2, s6, ra, fp, s7, s3, s0};
    constexpr Ref<StreakField> field{t3};

    STORES(0x8011690C, 0x80116918, 0x80116920, 0x8011692C, 0x8011693C, 0x80116948, 0x80116954, 0x8011695C, 0x80116960,
           0x80116964, 0x80116968, 0x8011696C, 0x80116970, 0x80116998, 0x801169A8, 0x801169B8, 0x801169CC, 0x801169D4,
           0x801169DC, 0x801169E0, 0x801169FC, 0x80116A0C, 0x80116A20, 0x80116A30, 0x80116A5C, 0x80116A78, 0x80116A80,
           0x80116AB8, 0x80116AD4, 0x80116AEC, 0x80116B18, 0x80116B3C, 0x80116B40, 0x80116B44, 0x80116B64, 0x80116B78,
           0x80116BD8, 0x80116BF8, 0x80116BFC, 0x80116C30, 0x80116C34, 0x80116C58, 0x80116C5C, 0x80116C70, 0x80116C80,
           0x80116C88, 0x80116CAC, 0x80116CB0, 0x80116CC4, 0x80116CD0, 0x80116CE8, 0x80116CF4, 0x80116CF8, 0x80116D04,
           0x80116D08);
    ROUTINE(0x80116904, 76) {
        // The saves are spread among the first stores of the frame.
        frame.open(3);
        self = field = a0;
        frame.save_from(3, 1);
        particles_left = particle_count;
        frame.save_from(4);
        no_point_mark = no_point;
        s1 = view_origin, s5 = point_depth_word.address;
        last_point = streak_screen_table[0];
        packet = prim_buffer_ptr;
        generator = field->seed();
        place_cube(field);

        CALL(resident_80084660(view_matrix), 0x80116A34, 5);
        CALL(resident_80084220(corner, s0 = work_matrix->translation()), 0x80116A48, 15);
        add_view_translation();
        CALL(resident_80084690(s0 = work_matrix), 0x80116A84, 2);
        s0 = particle_coordinates;
        do {
            RUN(0x80116A8C, 0x80116CBC, draw_streak());
            JOIN(0x80116CD4, 6);
            ++last_point;
        } while (--particles_left > 0);

        BLOCK(0x80116CEC, 20);
        prim_buffer_ptr = packet;
        v0 = prim_buffer_page;  // left over from the store, as the game leaves it
        field = self;
        set_point(field->last_offset(), offset_x, offset_y, offset_z);
        return frame.ret();
    }
}

}  // namespace drawer

}  // namespace

BODY(stage_a, func_80116904, drawer::draw());
BODY(stage_a, func_8011B398, behaviour::run());
