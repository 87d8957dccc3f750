/*
 * Computes the strokes of a flywheel and a pulley joined by a belt as plain data, without painting
 * anything. derivedValues works out the belt angle and the start of the hatching, which
 * initialPicture and frame take as input. initialPicture shows the belt on the fixed pulley; frame
 * swings a pulley round the shaft to the angle of step k and also returns the strokes that cover
 * the moving parts again. The order of the add calls is the drawing order.
 */
#include "flywheel.h"

#include <cmath>

namespace Flywheel {

namespace {

// Appends strokes to a fixed-size array in drawing order.
template<std::size_t N> class StrokeList
{
public:
    explicit StrokeList(std::array<Stroke, N> &strokes) : m_strokes(strokes) {}
    // There is no bounds check, so a picture must not add more than N strokes. initialPicture adds
    // 6 fixed, 3 support, 2 belt and 7 hatch strokes, 18 in all; frame adds the arm and the pulley
    // as well, which makes 20.
    void add(const Stroke &stroke) { m_strokes[m_count++] = stroke; }
    std::size_t count() const { return m_count; }

private:
    std::array<Stroke, N> &m_strokes;
    std::size_t m_count = 0;
};

template<std::size_t N> void addFixedPicture(StrokeList<N> &list)
{
    list.add(Stroke::line(500, 2000, 4000, 2000, Colours::Blue));
    list.add(Stroke::line(1500, 1000, 1500, 3000, Colours::Blue));
    list.add(Stroke::line(3000, 800, 3000, 3200, Colours::Blue));
    list.add(Stroke::circle(ShaftX, ShaftY, FlywheelRadius));
    list.add(Stroke::circle(FixedPulleyX, FixedPulleyY, PulleyRadius));
    list.add(Stroke::circle(ShaftX, ShaftY, ShaftRadius));
}

// The ground support under the shaft: a triangle and its base line.
template<std::size_t N> void addSupport(StrokeList<N> &list)
{
    const double s = SupportSize;
    list.add(Stroke::line(ShaftX, ShaftY, ShaftX - s, ShaftY + s, Colours::Red));
    list.add(Stroke::line(ShaftX, ShaftY, ShaftX + s, ShaftY + s, Colours::Red));
    list.add(Stroke::line(ShaftX - s - BaseOverhang, ShaftY + s, ShaftX + s + BaseOverhang,
                          ShaftY + s, Colours::Red));
}

// Each stroke starts on the base line and goes one pitch back in x and one pitch on in y, so it
// ends level with the start of the stroke before it.
template<std::size_t N> void addHatch(StrokeList<N> &list, const DerivedValues &values)
{
    const double p = HatchPitch;
    for (int j = -2; j <= 4; ++j)
        list.add(Stroke::line(values.hatchX + p * j, values.hatchY, values.hatchX + p * (j - 1),
                              values.hatchY + p, Colours::Red));
}

} // namespace

DerivedValues derivedValues()
{
    DerivedValues values{};
    const double L = ArmLength;
    const double d = RadiusDifference;
    // c is the length of the belt's straight part between two circles whose centres are L apart,
    // and phi is its angle to the line of centres. With L = 5 and d = 3, c is 4, r is 0.8 and phi
    // is atan(0.6 / 0.8), about 0.64 radians. L must be greater than d, or r is no longer
    // positive.
    values.c = std::sqrt(L * L - d * d);
    values.r = values.c / L;
    values.phi = std::atan(std::sqrt(1 - values.r * values.r) / values.r);
    values.hatchX = (ShaftX - SupportSize) + BaseOverhang;
    values.hatchY = ShaftY + SupportSize;
    return values;
}

std::array<Stroke, InitialStrokes> initialPicture(const DerivedValues &values)
{
    std::array<Stroke, InitialStrokes> strokes;
    StrokeList list(strokes);
    addFixedPicture(list);
    addSupport(list);
    const double ux = std::sin(values.phi);
    const double uy = std::cos(values.phi);
    list.add(Stroke::line(ShaftX - FlywheelRadius * ux, ShaftY - FlywheelRadius * uy,
                          FixedPulleyX - PulleyRadius * ux, FixedPulleyY - PulleyRadius * uy));
    list.add(Stroke::line(ShaftX + FlywheelRadius * ux, ShaftY + FlywheelRadius * uy,
                          FixedPulleyX + PulleyRadius * ux, FixedPulleyY + PulleyRadius * uy));
    addHatch(list, values);
    return strokes;
}

Frame frame(int k, const DerivedValues &values)
{
    Frame result{};
    const double theta = Degree * k;
    result.px = ShaftX + ArmLength * std::cos(theta);
    result.py = ShaftY + ArmLength * std::sin(theta);

    // The direction from both centres to the belt's contact points, turning with the arm: at theta
    // = 0, ux is sin(phi) and uy is -cos(phi).
    const double psi = (theta + values.phi) - Pi / 2;
    const double ux = std::cos(psi);
    const double uy = std::sin(psi);
    const Stroke arm = Stroke::line(ShaftX, ShaftY, result.px, result.py);
    const Stroke pulley = Stroke::circle(result.px, result.py, PulleyRadius);
    const Stroke beltA = Stroke::line(ShaftX + FlywheelRadius * ux, ShaftY + FlywheelRadius * uy,
                                      result.px + PulleyRadius * ux, result.py + PulleyRadius * uy);
    const Stroke beltB = Stroke::line(ShaftX - FlywheelRadius * ux, ShaftY - FlywheelRadius * uy,
                                      result.px - PulleyRadius * ux, result.py - PulleyRadius * uy);

    StrokeList list(result.drawn);
    list.add(arm);
    list.add(pulley);
    addFixedPicture(list);
    addSupport(list);
    list.add(beltA);
    list.add(beltB);
    addHatch(list, values);

    // The same four shapes in the background colour. They also cut through fixed lines they cross;
    // the next frame mends those, because its drawn list holds the fixed picture again.
    result.erased = {arm.recoloured(Colours::ButtonFace), pulley.recoloured(Colours::ButtonFace),
                     beltA.recoloured(Colours::ButtonFace), beltB.recoloured(Colours::ButtonFace)};
    return result;
}

} // namespace Flywheel
