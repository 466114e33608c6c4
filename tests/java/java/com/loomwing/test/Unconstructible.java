package com.loomwing.test;

/** Has no constructor without arguments. */
public class Unconstructible {
  public Unconstructible(String reason) {}
}
