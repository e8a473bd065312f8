-- ---- Invoices printed on pre-printed forms ----
-- A company without NF-e prints its invoices on paper forms, each with the
-- layout its category names. A layout is a report template of the module's
-- own format (JSON), found by its name.
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_layout_nota_fiscal;
CREATE TABLE IF NOT EXISTS korva_fis.layout_nota_fiscal (
  id_layout_nota_fiscal numeric PRIMARY KEY,
  descricao             varchar(40) NOT NULL UNIQUE,
  layout                bytea
);
-- Keys to korva_fis.layout_nota_fiscal, made after korva_ven.categoria_pedido.
ALTER TABLE korva_ven.categoria_pedido
  ADD FOREIGN KEY (id_layout_nota_fiscal) REFERENCES korva_fis.layout_nota_fiscal;
-- Keys to korva_fis.layout_nota_fiscal, made after korva_mat.categoria_nota_entrada.
ALTER TABLE korva_mat.categoria_nota_entrada
  ADD FOREIGN KEY (id_layout_nota_fiscal) REFERENCES korva_fis.layout_nota_fiscal;

-- Keys to korva_ven.incoterms, korva_ven.navio, made after korva_ven.ordem_venda.
ALTER TABLE korva_ven.ordem_venda
  ADD FOREIGN KEY (id_navio) REFERENCES korva_ven.navio,
  ADD FOREIGN KEY (id_incoterms) REFERENCES korva_ven.incoterms;

-- IVA withholding receipts: one receipt per supplier payment, over the
-- payable titles it relates; the withholding rates and the receipt's layout
-- are the company's.
CREATE TABLE IF NOT EXISTS korva_fis.parametro_retencao_iva (
  codigo_empresa                 numeric PRIMARY KEY,
  id_layout_comprovante_retencao numeric REFERENCES korva_fis.layout_nota_fiscal,
  percentual_retencao_5          numeric(7,4),
  percentual_retencao_10         numeric(7,4)
);
