package com.loomwing.test;

/** Inherits Greeter's static methods: a lookup on this class must find them. */
public class SubGreeter extends Greeter {
  public SubGreeter() {}
}
