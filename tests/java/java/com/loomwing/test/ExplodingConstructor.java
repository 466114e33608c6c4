package com.loomwing.test;

/** Its constructor throws. */
public class ExplodingConstructor {
  public ExplodingConstructor() {
    throw new IllegalArgumentException("not today");
  }
}
