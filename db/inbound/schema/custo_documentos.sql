-- An inbound invoice's financial distribution typed on its detail, and the
-- documents it refers to.

-- The distribution lines: ORIGEM 'M' typed, 'A' from the items' distribution,
-- 'T' from an apportionment table, 'F' from the freight of related invoices.
-- In the unified chart CODIGO_EMPENHO is the account number of CODIGO_CONTA_CONTABIL.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada_custo;
CREATE INDEX IF NOT EXISTS nota_entrada_custo_conta ON korva_mat.nota_entrada_custo (codigo_conta_contabil);

-- Keys to korva_fis.conta_contabil, made after korva_ger.empenho.
ALTER TABLE korva_ger.empenho
  ADD FOREIGN KEY (codigo_conta_contabil) REFERENCES korva_fis.conta_contabil;
CREATE INDEX IF NOT EXISTS conta_contabil_objeto_custo_objeto ON korva_fis.conta_contabil_objeto_custo (codigo_objeto_custo);

-- The stock-expense account of a material group in a company.
CREATE TABLE IF NOT EXISTS korva_mat.grupo_conta_contabil (
  codigo_familia        numeric NOT NULL,
  codigo_grupo          numeric NOT NULL,
  codigo_empresa        numeric NOT NULL REFERENCES korva_fis.empresa,
  conta_despesa_estoque numeric REFERENCES korva_fis.conta_contabil,
  PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empresa),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES korva_mat.grupo
);

-- Header: the kind of its references, manual apportionment over them, and
-- the commitment and cost object of the "Contábil" tab.
ALTER TABLE korva_mat.nota_entrada
  ADD CONSTRAINT nota_entrada_tipo_documentos_relacionados
    CHECK (tipo_documentos_relacionados IN ('NE', 'NS', 'RG', 'NP', 'CT')) NOT VALID;

-- korva_pec.nota_fiscal_produtor: defaults and constraints that need what this file makes.
ALTER TABLE korva_pec.nota_fiscal_produtor
  ALTER COLUMN id_recebimento_gado DROP NOT NULL;
CREATE INDEX IF NOT EXISTS nota_fiscal_produtor_ordem ON korva_pec.nota_fiscal_produtor (id_ordem_compra_gado);

CREATE INDEX IF NOT EXISTS relacionamento_entidade_tipo ON korva_ven.relacionamento_entidade (id_tipo_entidade);
CREATE INDEX IF NOT EXISTS propriedade_rural_entidade ON korva_pec.propriedade_rural (id_entidade);

-- The documents an inbound invoice refers to. TIPO: 'E' inbound invoice,
-- 'S' outbound invoice, 'R' producer invoice of a cattle reception, 'P' a
-- producer invoice typed, 'C' CT-e, 'I' a document an import did not find
-- (MODELO .. CHAVE_ACESSO hold what it named).
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada_documentos;
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_documentos (
  id_nota_entrada_documentos     numeric PRIMARY KEY,
  sequencial_nota_entrada        numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  nota_entrada_relacionada       numeric REFERENCES korva_mat.nota_entrada,
  nota_saida_relacionada         numeric REFERENCES korva_mat.nota_saida,
  id_nota_fiscal_produtor        numeric REFERENCES korva_pec.nota_fiscal_produtor,
  tipo                           varchar(1) CHECK (tipo IN ('E', 'S', 'R', 'P', 'C', 'I')),
  id_recebimento_gado            numeric REFERENCES korva_pec.recebimento_gado,
  valor_rateio                   numeric(15,2),
  sequencial_romaneio            numeric REFERENCES korva_ven.romaneio,
  np_modelo_documento_fiscal     numeric,
  np_especie                     varchar(5),
  np_chave_acesso                varchar(44),
  np_numero_nota_fiscal_produtor numeric(9),
  np_serie                       varchar(3),
  np_id_propriedade_rural        numeric REFERENCES korva_pec.propriedade_rural,
  np_id_entidade                 numeric REFERENCES korva_ven.entidade,
  np_data_emissao                timestamp(0) without time zone,
  id_cte                         numeric REFERENCES korva_fis.cte,
  modelo                         varchar(5),
  serie                          varchar(3),
  numero_documento               numeric,
  data_emissao                   timestamp(0) without time zone,
  chave_acesso                   varchar(44),
  CHECK (nota_entrada_relacionada IS DISTINCT FROM sequencial_nota_entrada)
);
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_nota ON korva_mat.nota_entrada_documentos (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_entrada ON korva_mat.nota_entrada_documentos (nota_entrada_relacionada);
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_saida ON korva_mat.nota_entrada_documentos (nota_saida_relacionada);
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_cte ON korva_mat.nota_entrada_documentos (id_cte);

-- The candidates of a reference typed by number: the invoice's number, then
-- its party's CNPJ.
CREATE INDEX IF NOT EXISTS nota_entrada_numero_documento ON korva_mat.nota_entrada (nota_entrada);
-- A referenced document is found by its issuer's CNPJ and its number: the
-- parties of that CNPJ first, then their invoices of that number, so the
-- lookup costs the invoices of that party and number, not every invoice
-- that shares the number.
CREATE INDEX IF NOT EXISTS nota_entrada_fornecedor_numero ON korva_mat.nota_entrada (codigo_fornecedor, nota_entrada);
CREATE INDEX IF NOT EXISTS nota_entrada_cliente_numero ON korva_mat.nota_entrada (codigo_cliente, nota_entrada);
CREATE INDEX IF NOT EXISTS nota_saida_numero ON korva_mat.nota_saida (nota_saida);
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON korva_mat.nota_saida (sequencial_romaneio);

CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_empenho
  ON korva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_empenho);
