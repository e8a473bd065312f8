CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_divergencia_xml;
CREATE TABLE IF NOT EXISTS korva_mat.divergencia_xml (
  id_divergencia_xml   numeric PRIMARY KEY DEFAULT nextval('korva_mat.sq_divergencia_xml'),
  data_importacao      date NOT NULL,
  usuario_importacao   varchar(30),
  chave_nfe            varchar(44),
  codigo_empresa       numeric NOT NULL REFERENCES korva_fis.empresa,
  codigo_retorno_sefaz numeric REFERENCES korva_mat.divergencias_sefaz
);
CREATE INDEX IF NOT EXISTS divergencia_xml_empresa_data ON korva_mat.divergencia_xml (codigo_empresa, data_importacao);

-- The advance and contract titles of a supplier, at loading.
CREATE INDEX IF NOT EXISTS titulo_pagar_fornecedor_origem
  ON korva_fin.titulo_pagar (codigo_fornecedor, origem, codigo_empresa);
CREATE INDEX IF NOT EXISTS fornecedor_cgc_matriz ON korva_mat.fornecedor (cgc_matriz);
CREATE INDEX IF NOT EXISTS adiantamento_fornecedor_titulo ON korva_fin.adiantamento_fornecedor (sequencial_titulo_pagar);
