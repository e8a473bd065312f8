CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdeconsultaretorno START WITH 1000000;
