CREATE TABLE korva_nfe.parametros (
  codigo_empresa numeric PRIMARY KEY REFERENCES korva_fis.empresa
);
