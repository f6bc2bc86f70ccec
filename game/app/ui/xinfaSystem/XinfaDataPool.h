// stand-in: hero growth and heart method
#pragma once

// Stand-in for the heart-method data pool (the hero growth and heart method feature will own it): the two
// activation flags that the pending-offer check of the helper library reads.
class XinfaDataPool {
  public:
    static XinfaDataPool& get();

    // 1 while the first (second) activation is chosen and awaits a recharge of 30 (50).
    int getZZjihuo() const { return zzjihuo; }
    int getHGjihuo() const { return hgjihuo; }

    int zzjihuo = 0;
    int hgjihuo = 0;

    void reset() { *this = XinfaDataPool(); }

  private:
    XinfaDataPool() = default;
};
