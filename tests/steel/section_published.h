#pragma once

#include "app/steel/calc/section_properties.h"

// IPE 300 as the product tables publish it (dimensions in mm, properties in cm, Iw in cm6).
// At fy = 235 it is Class 3 in compression and Class 1 in bending.
inline fyrel::steel::SectionProperties PublishedIpe300()
{
    fyrel::steel::SectionProperties s;
    s.h = 300;
    s.b = 150;
    s.tw = 7.1F;
    s.tf = 10.7F;
    s.r = 15;
    s.A = 53.8F;
    s.c = 56.45F; // 150/2 - 7.1/2 - 15
    s.d = 248.6F;
    s.Iy = 8356;
    s.Wely = 557.1F;
    s.iy = 12.46F;
    s.Iz = 603.8F;
    s.Welz = 80.5F;
    s.iz = 3.35F;
    s.Wply = 628.4F;
    s.Wplz = 125.2F;
    s.It = 20.12F;
    s.Iw = 125.9F * 1000;
    return s;
}
