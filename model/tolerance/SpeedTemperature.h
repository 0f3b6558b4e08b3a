#pragma once
// Sound speeds as functions of temperature. Over the ranges published for engineering
// materials a speed changes nearly linearly with temperature, so each speed is held as its
// value at the design temperature and a slope: c(T) = c(T_d) + k · (T − T_d), k in m/s per
// kelvin (negative for every shipped material: solids soften as they warm).
#include <optional>

// The coefficient's input starts at this value and shows it as "not known"; the analysis then
// holds that speed fixed and says so.
inline constexpr float NoSpeedCoefficient = -50.0f;
inline constexpr float MaxSpeedCoefficient = 50.0f;

// The coefficient a store member holds; none where it is not known.
inline std::optional<double> KnownCoefficient(float stored)
{
    if (!(stored > NoSpeedCoefficient)) return std::nullopt;
    return double(stored);
}

// A speed at a temperature from its value at the design temperature; the slope none holds it.
inline double SpeedAt(double speedAtDesign, std::optional<double> perKelvin, double temperature,
                      double designTemperature)
{
    return perKelvin ? speedAtDesign + *perKelvin * (temperature - designTemperature) : speedAtDesign;
}
