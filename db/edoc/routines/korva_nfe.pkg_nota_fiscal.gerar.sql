-- ---- The NF-e of an outbound invoice ----
-- The invoicing run, the manual invoices of a load list and the rebuild of
-- the contingency screens write the NF-e row whole from the invoice
-- (korva_mat.nota_saida), its items, its titles and its load list: nothing
-- is typed twice and nothing is made up.

-- korva_nfe.pkg_nota_fiscal__regravavel(situacao, regerar): whether an NF-e in
-- that state may be written again: in typing always; with regerar = 1 also
-- in processing or refused; never once authorised, cancelled or denied.
CREATE FUNCTION korva_nfe.pkg_nota_fiscal__regravavel(p_situacao varchar, p_regerar numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
  SELECT p_situacao IS NULL OR p_situacao = 'D'
         OR coalesce(p_regerar, 0) = 1 AND p_situacao NOT IN ('A', 'C', 'G')
$$;

-- korva_nfe.pkg_item_nota__itens_origem(nota): the invoice's items as the NF-e
-- takes them, in their order: the run's items (korva_mat.item_saida_produto)
-- or, for a manual invoice (ORIGEM 'M'), the screen's (korva_ven.item_saida_produto).
-- Quantity and value as the invoice priced them; the discount of a percentage
-- apart; the invoice's freight and expenses shared by value, the last item
-- taking the rounding rest; the ICMS rule of the product's group, the
-- invoice's category and the customer's region fills the code, situation and
-- rate the item itself lacks; the ICMS-ST is the item's; a Simples Nacional
-- issuer (regime 1) states the CSOSN of the situation, its own ICMS only
-- under 900.
CREATE FUNCTION korva_nfe.pkg_item_nota__itens_origem(p_sequencial_nota_saida numeric)
RETURNS TABLE (sequencia bigint, sequencial_item_origem numeric, sequencial_item_pedido numeric,
               sequencial_produto numeric, quantidade numeric, valor_unitario numeric, valor_bruto numeric,
               valor_liquido numeric, valor_desconto numeric, valor_frete numeric, valor_outros numeric,
               unidade varchar, cfop varchar, origem_mercadoria numeric, cst_icms varchar, modalidade_bc numeric,
               reducao_bc numeric, aliquota_icms numeric, base_icms numeric, valor_icms numeric,
               cst_ipi varchar, base_ipi numeric, aliquota_ipi numeric, valor_ipi numeric,
               cst_pis varchar, base_pis numeric, aliquota_pis numeric, valor_pis numeric,
               cst_cofins varchar, base_cofins numeric, aliquota_cofins numeric, valor_cofins numeric,
               csosn varchar, modalidade_bc_st numeric, margem_st numeric, reducao_bc_st numeric,
               base_icms_st numeric, aliquota_icms_st numeric, valor_icms_st numeric)
LANGUAGE sql STABLE AS $$
  WITH n AS (
    SELECT ns.*, cli.uf uf_cliente, coalesce(cli.tipo_pessoa, 'J') tipo_cliente,
           coalesce(pa.regime_tributario, 3) = 1 simples
      FROM korva_mat.nota_saida ns
      LEFT JOIN korva_fin.cliente cli ON cli.codigo_cliente = ns.codigo_cliente
      LEFT JOIN korva_nfe.parametros pa ON pa.codigo_empresa = ns.codigo_empresa
     WHERE ns.sequencial_nota_saida = p_sequencial_nota_saida),
  fonte AS (
    SELECT i.sequencial_item_saida_produto id, i.sequencial_item_pedido, i.sequencial_produto,
           i.quantidade q, i.valor_unitario vu, i.valor_total, i.desconto, i.codigo_unidade_medida,
           i.codigo_natureza_operacao, i.situacao_tributaria_icms st, i.modalidade_bc,
           i.aliquota_reducao, coalesce(i.aliquota_icms_nfe, i.aliquota_icms) aliquota_icms, i.base_icms,
           i.valor_icms_nfe, i.situacao_tributaria_ipi, i.base_ipi, coalesce(i.aliquota_ipi_nfe, i.aliquota_ipi) aliquota_ipi,
           i.valor_ipi, i.situacao_tributaria_pis, i.base_pis, i.aliquota_pis, i.valor_pis_nfe,
           i.situacao_tributaria_cofins, i.base_cofins, i.aliquota_cofins, i.valor_cofins_nfe,
           i.modalidade_bc_st, i.reducao_bc_st, i.base_icms_st, i.aliquota_icms_st, i.valor_icms_st
      FROM korva_mat.item_saida_produto i, n
     WHERE i.sequencial_nota_saida = n.sequencial_nota_saida AND coalesce(n.origem, ' ') <> 'M'
    UNION ALL
    SELECT v.id_item_saida_produto, v.sequencial_item_pedido, v.sequencial_produto,
           CASE WHEN v.tipo_unidade_medida = 'U' THEN v.quantidade ELSE coalesce(v.peso, v.quantidade) END,
           v.valor_unitario, v.valor_total, v.desconto, v.codigo_unidade_medida, v.codigo_natureza_operacao,
           v.codigo_situacao_tributaria, NULL, v.aliquota_reducao, v.aliquota_icms, NULL, NULL, NULL, NULL, NULL,
           NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
      FROM korva_ven.item_saida_produto v, n
     WHERE v.sequencial_nota_saida = n.sequencial_nota_saida AND n.origem = 'M'),
  valor AS (
    SELECT f.*, round(coalesce(f.q, 0) * coalesce(f.vu, 0), 2) bruto,
           coalesce(f.valor_total,
                    round(coalesce(f.q, 0) * coalesce(f.vu, 0) * (1 - coalesce(f.desconto, 0) / 100), 2)) liquido,
           row_number() OVER (ORDER BY f.id) seq, count(*) OVER () itens
      FROM fonte f),
  rateio AS (
    SELECT v.*, sum(v.liquido) OVER () total_liquido FROM valor v),
  regra AS (
    SELECT r.*,
           (SELECT g FROM korva_ven.item_grupo_icms g
              JOIN korva_ven.produto pr ON pr.sequencial_grupo_icms = g.sequencial_grupo_icms
              JOIN korva_mat.estado est ON est.codigo_regiao_uf = g.destino
             WHERE pr.sequencial_produto = r.sequencial_produto
               AND g.sequencial_categoria_pedido = n.sequencial_categoria_pedido
               AND est.uf = n.uf_cliente
             ORDER BY g.id_item_grupo_icms
             LIMIT 1) g
      FROM rateio r, n),
  tributo AS (
    SELECT r.*, n.frete, n.despesas_acessorias, n.simples,
           lpad(coalesce(nullif(trim(r.st), ''), nullif(trim((r.g).codigo_situacao_tributaria), ''), '040'), 3, '0') cst3,
           coalesce(r.codigo_natureza_operacao, (r.g).codigo_natureza_operacao) natureza,
           coalesce(r.aliquota_reducao, (r.g).reducao) reducao,
           coalesce(r.aliquota_icms, (r.g).aliquota_icms) aliquota
      FROM regra r, n)
  SELECT t.seq, t.id, t.sequencial_item_pedido, t.sequencial_produto, t.q, t.vu,
         CASE WHEN coalesce(t.desconto, 0) > 0 THEN t.bruto ELSE t.liquido END,
         t.liquido,
         CASE WHEN coalesce(t.desconto, 0) > 0 THEN greatest(t.bruto - t.liquido, 0) ELSE 0 END,
         CASE WHEN coalesce(t.frete, 0) = 0 OR coalesce(t.total_liquido, 0) = 0 THEN NULL
              WHEN t.seq = t.itens THEN t.frete - coalesce((SELECT sum(round(t.frete * x.liquido / t.total_liquido, 2))
                                                             FROM rateio x WHERE x.seq < t.seq), 0)
              ELSE round(t.frete * t.liquido / t.total_liquido, 2) END,
         CASE WHEN coalesce(t.despesas_acessorias, 0) = 0 OR coalesce(t.total_liquido, 0) = 0 THEN NULL
              WHEN t.seq = t.itens THEN t.despesas_acessorias
                                       - coalesce((SELECT sum(round(t.despesas_acessorias * x.liquido / t.total_liquido, 2))
                                                     FROM rateio x WHERE x.seq < t.seq), 0)
              ELSE round(t.despesas_acessorias * t.liquido / t.total_liquido, 2) END,
         coalesce(t.codigo_unidade_medida, pr.codigo_unidade_medida)::varchar,
         CASE WHEN t.natureza IS NOT NULL THEN to_char(t.natureza, 'FM0000') END::varchar,
         substr(t.cst3, 1, 1)::numeric,
         substr(t.cst3, 2, 2)::varchar,
         CASE WHEN x.tributa THEN coalesce(t.modalidade_bc, 3) END,
         CASE WHEN x.tributa AND substr(t.cst3, 2, 2) IN ('20', '51', '70', '90') THEN t.reducao END,
         CASE WHEN x.tributa THEN coalesce(t.aliquota, 0) END,
         CASE WHEN x.tributa THEN x.base END,
         CASE WHEN x.tributa THEN coalesce(t.valor_icms_nfe, round(x.base * coalesce(t.aliquota, 0) / 100, 2)) END,
         CASE WHEN nullif(trim(t.situacao_tributaria_ipi), '') IS NOT NULL
              THEN substr(lpad(trim(t.situacao_tributaria_ipi), 3, '0'), 2, 2) END::varchar,
         t.base_ipi, t.aliquota_ipi, t.valor_ipi,
         coalesce(substr(lpad(nullif(trim(t.situacao_tributaria_pis), ''), 3, '0'), 2, 2), '07')::varchar,
         t.base_pis, t.aliquota_pis, t.valor_pis_nfe,
         coalesce(substr(lpad(nullif(trim(t.situacao_tributaria_cofins), ''), 3, '0'), 2, 2), '07')::varchar,
         t.base_cofins, t.aliquota_cofins, t.valor_cofins_nfe,
         -- a Simples Nacional issuer states the CSOSN its ICMS situation stands for (no credit rate is held)
         CASE WHEN t.simples THEN CASE substr(t.cst3, 2, 2) WHEN '00' THEN '102' WHEN '20' THEN '102'
                                                             WHEN '10' THEN '202' WHEN '70' THEN '202'
                                                             WHEN '30' THEN '203' WHEN '60' THEN '500'
                                                             WHEN '51' THEN '900' WHEN '90' THEN '900'
                                                             ELSE '400' END END::varchar,
         t.modalidade_bc_st, CASE WHEN t.modalidade_bc_st IS NOT NULL THEN coalesce((t.g).margem_lucro, 0) END,
         t.reducao_bc_st, coalesce(t.base_icms_st, 0), coalesce(t.aliquota_icms_st, 0), coalesce(t.valor_icms_st, 0)
    FROM tributo t
    LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = t.sequencial_produto
   CROSS JOIN LATERAL (
         SELECT CASE WHEN t.simples THEN substr(t.cst3, 2, 2) = '90'
                     ELSE substr(t.cst3, 2, 2) IN ('00', '10', '20', '51', '70', '90') END tributa,
                coalesce(t.base_icms, round(t.liquido * (1 - coalesce(t.reducao, 0) / 100), 2)) base) x
   ORDER BY t.seq
$$;

-- korva_nfe.pkg_item_nota__gerar_item_nfe(item, origem, regerar): writes again
-- the NF-e item of one item of an outbound invoice (origin 'A' or 'F' the
-- run's item, 'M' the manual screen's) from korva_nfe.pkg_item_nota__itens_origem,
-- while its NF-e may be written (korva_nfe.pkg_nota_fiscal__regravavel).
-- Commits nothing.
CREATE FUNCTION korva_nfe.pkg_item_nota__gerar_item_nfe(p_item numeric, p_origem varchar, p_regerar numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_nota numeric;
  v_nf numeric;
  v_situacao varchar;
BEGIN
  IF p_origem = 'M' THEN
    SELECT i.sequencial_nota_saida INTO v_nota FROM korva_ven.item_saida_produto i WHERE i.id_item_saida_produto = p_item;
  ELSIF p_origem IN ('A', 'F') THEN
    SELECT i.sequencial_nota_saida INTO v_nota FROM korva_mat.item_saida_produto i
     WHERE i.sequencial_item_saida_produto = p_item;
  END IF;
  IF v_nota IS NULL THEN
    RETURN;
  END IF;
  SELECT nf.id_nota_fiscal, nf.situacao INTO v_nf, v_situacao
    FROM korva_mat.nota_saida ns
    JOIN korva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
   WHERE ns.sequencial_nota_saida = v_nota
     FOR UPDATE OF nf;
  IF v_nf IS NULL OR NOT korva_nfe.pkg_nota_fiscal__regravavel(v_situacao, p_regerar) THEN
    RETURN;
  END IF;
  PERFORM korva_nfe.pkg_item_nota__gravar_itens(v_nota, v_nf, p_item);
END $$;

-- korva_nfe.pkg_nota_fiscal__gerar_nfe(sequencial, origem, regerar): writes
-- the NF-e of an outbound invoice (origin 'A' or 'F' the run's invoice, 'M' a
-- manual one) whole, while it may be written (korva_nfe.pkg_nota_fiscal__regravavel):
-- number and series of the invoice, model (55 unless its category says
-- another), emission (now on the invoice's own day, kept while the day is
-- the same) and exit, operation nature, the issuer's and the recipient's
-- data as they are now, the items (korva_nfe.pkg_item_nota__gerar_item_nfe)
-- and the totals they add up to, the transport of the invoice and its load
-- list, the instalments of its receivable titles, and the access key
-- (korva_nfe.chave_acesso) with its 8-digit code, kept across rewrites.
-- A manual invoice with items of a company that uses the NF-e gets its NF-e
-- row here.
-- Invoices of other origins are written by their own modules. Commits nothing.
CREATE FUNCTION korva_nfe.pkg_nota_fiscal__gerar_nfe(p_sequencial_nota numeric, p_origem varchar, p_regerar numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  ns korva_mat.nota_saida%ROWTYPE;
  nf korva_nfe.nota_fiscal%ROWTYPE;
  v_emissao timestamp(0) without time zone;
  v_codigo varchar;
BEGIN
  IF coalesce(p_origem, ' ') NOT IN ('A', 'F', 'M') THEN
    RETURN;
  END IF;
  SELECT * INTO ns FROM korva_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  IF ns.id_nota_fiscal IS NULL THEN
    IF coalesce(ns.origem, ' ') <> 'M'
       OR NOT EXISTS (SELECT 1 FROM korva_ven.parametros p
                       WHERE p.codigo_empresa = ns.codigo_empresa AND coalesce(p.utiliza_nfe, 0) = 1)
       OR EXISTS (SELECT 1 FROM korva_ven.categoria_pedido c
                   WHERE c.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
                     AND coalesce(c.gera_doc_sem_validade_fiscal, 0) = 1)
       OR NOT EXISTS (SELECT 1 FROM korva_nfe.pkg_item_nota__itens_origem(ns.sequencial_nota_saida)) THEN
      RETURN;
    END IF;
    ns.id_nota_fiscal := nextval('korva_nfe.sq_nota_fiscal');
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, data_criacao, usuario_criacao)
    VALUES (ns.id_nota_fiscal, 'D', 1, ns.codigo_empresa, korva.sysdate(), upper(session_user));
    UPDATE korva_mat.nota_saida SET id_nota_fiscal = ns.id_nota_fiscal WHERE sequencial_nota_saida = ns.sequencial_nota_saida;
  END IF;
  SELECT * INTO nf FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = ns.id_nota_fiscal FOR UPDATE;
  IF NOT FOUND OR NOT korva_nfe.pkg_nota_fiscal__regravavel(nf.situacao, p_regerar) THEN
    RETURN;
  END IF;

  -- Items first: the totals are theirs. All of them in one statement, from one reading of the invoice's items.
  PERFORM korva_nfe.pkg_item_nota__gravar_itens(ns.sequencial_nota_saida, nf.id_nota_fiscal, NULL);

  v_emissao := CASE WHEN nf.data_emissao IS NOT NULL
                         AND date_trunc('day', nf.data_emissao) = date_trunc('day', coalesce(ns.data_emissao, nf.data_emissao))
                    THEN nf.data_emissao
                    WHEN ns.data_emissao IS NULL OR date_trunc('day', ns.data_emissao) = date_trunc('day', korva.sysdate())
                    THEN korva.sysdate()
                    ELSE ns.data_emissao END;
  v_codigo := CASE WHEN nf.senha_chave_acesso ~ '^[0-9]{8}$' AND nf.senha_chave_acesso::numeric IS DISTINCT FROM ns.nota_saida
                   THEN nf.senha_chave_acesso ELSE korva_nfe.codigo_numerico(ns.nota_saida) END;

  UPDATE korva_nfe.nota_fiscal f
     SET tipo_documento = 'S', origem = CASE WHEN p_origem = 'F' THEN 'F' ELSE 'A' END,
         sequencial_nota = ns.sequencial_nota_saida, numero = ns.nota_saida, numero_documento = ns.nota_saida,
         especie = coalesce(nullif(trim(ns.especie), ''), f.especie),
         -- the order's text for the taxpayer's "Filial" field (60 characters there)
         obs_cont = coalesce((SELECT substr(nullif(trim(pe.obs_cont), ''), 1, 60) FROM korva_ven.pedido pe
                               WHERE pe.sequencial_pedido = ns.sequencial_pedido), f.obs_cont),
         serie = coalesce(nullif(korva.so_numero(ns.serie), ''), '0'),
         id_modelo_documento_efd = ns.codigo_modelo_documento, categoria = ns.sequencial_categoria_pedido,
         finalidade = coalesce(f.finalidade, 1), forma_emissao = coalesce(f.forma_emissao, 1),
         data_emissao = v_emissao,
         data_saida_entrada = greatest(v_emissao, coalesce(ns.data_saida, v_emissao)),
         codigo_natureza_operacao = korva_ven.codigo_natureza(ns.sequencial_nota_saida),
         natureza_operacao = substr(coalesce(korva_ven.descricao_natureza(ns.sequencial_nota_saida),
                                             (SELECT nullif(trim(c.descricao), '') FROM korva_ven.categoria_pedido c
                                               WHERE c.sequencial_categoria_pedido = ns.sequencial_categoria_pedido),
                                             'VENDA'), 1, 60),
         -- issuer
         emit_tipo_pessoa = CASE WHEN e.tipo_pessoa = 'F' OR length(e.documento) = 11 THEN 'F' ELSE 'J' END,
         emit_documento = e.documento, emit_razao_social = e.razao_social, emit_fantasia = e.nome_fantasia,
         emit_ie = e.ie, emit_endereco = e.endereco, emit_numero = coalesce(nullif(trim(e.numero), ''), 'SN'),
         emit_complemento = e.complemento, emit_bairro = e.bairro, emit_codigo_municipio = e.municipio,
         emit_cidade = e.cidade, emit_uf = e.uf, emit_codigo_uf = e.codigo_uf, emit_cep = e.cep, emit_fone = e.fone,
         -- recipient
         id_entidade_dest = d.id_entidade, codigo_entidade = d.codigo_cliente, razao_social = d.razao_social,
         documento_dest = d.documento, ie_dest = d.ie, indicador_ie_dest = d.indicador_ie,
         suframa_dest = nullif(trim(d.suframa), ''), endereco_dest = d.endereco,
         numero_dest = coalesce(nullif(trim(d.numero), ''), 'SN'), bairro_dest = d.bairro,
         codigo_municipio_dest = d.municipio, cidade_dest = d.cidade, uf_dest = d.uf, cep_dest = d.cep,
         codigo_pais_dest = d.codigo_pais, pais_dest = d.pais, fone_dest = d.fone, email_dest = d.email,
         consumidor_final = CASE WHEN d.tipo_pessoa = 'F' THEN 1 ELSE 0 END,
         -- totals, from the items
         valor_produtos = t.produtos, valor_desconto = t.desconto, valor_frete = t.frete, valor_seguro = 0,
         valor_outras_despesas = t.outros, base_icms = t.base_icms, valor_icms = t.valor_icms, valor_fcp = t.valor_fcp,
         valor_icms_desonerado = 0, base_icms_st = t.base_icms_st, valor_icms_st = t.valor_icms_st, valor_fcp_st = 0,
         valor_fcp_st_retido = 0,
         valor_ii = 0, valor_ipi = t.valor_ipi, valor_pis = t.valor_pis, valor_cofins = t.valor_cofins,
         valor_total = t.produtos - t.desconto + t.frete + t.outros + t.valor_ipi + t.valor_icms_st,
         -- transport
         modalidade_frete = CASE ns.tipo_frete WHEN 'C' THEN 0 WHEN 'F' THEN 1
                                 ELSE CASE WHEN coalesce(pe.codigo_modalidade_frete, r.codigo_modalidade_frete)
                                                IN (0, 1, 2, 3, 4, 9)
                                           THEN coalesce(pe.codigo_modalidade_frete, r.codigo_modalidade_frete)
                                           ELSE 9 END END,
         sequencial_transportadora = coalesce(ns.sequencial_transportadora, r.sequencial_transportadora),
         sequencial_romaneio = ns.sequencial_romaneio,
         placa_veiculo = upper(pg_catalog.translate(coalesce(nullif(trim(ns.placa_veiculo), ''), r.placa_veiculo),
                                                    '- .', '')),
         uf_veiculo = coalesce(CASE WHEN nullif(trim(ns.placa_veiculo), '') IS NOT NULL THEN ns.uf END, r.uf_placa),
         quantidade_volumes = ns.quantidade_volumes, especie_volumes = ns.especie_volumes,
         marca_volumes = ns.marca, peso_liquido = ns.peso_liquido, peso_bruto = ns.peso_bruto,
         numero_lacre = nullif(trim(r.numero_lacre), ''),
         informacoes_complementares = nullif(concat_ws('. ', nullif(trim(ns.observacoes_corpo), ''),
                                                       nullif(trim(ns.observacoes_adicionais), '')), ''),
         -- the invoice of the titles
         indicador_pagamento = CASE WHEN p.titulos = 0 THEN 2
                                    WHEN p.titulos = 1 AND p.primeiro_vencimento <= date_trunc('day', v_emissao) THEN 0
                                    ELSE 1 END,
         numero_fatura = CASE WHEN p.titulos > 0 THEN ns.nota_saida::bigint::varchar END,
         valor_original_fatura = CASE WHEN p.titulos > 0 THEN p.valor END,
         valor_desconto_fatura = CASE WHEN p.titulos > 0 THEN 0 END,
         valor_liquido_fatura = CASE WHEN p.titulos > 0 THEN p.valor END,
         senha_chave_acesso = v_codigo,
         chave_acesso = korva_nfe.chave_acesso(e.codigo_uf, v_emissao, e.documento,
                                               coalesce(m.modelo, '55'), ns.serie, ns.nota_saida,
                                               coalesce(f.forma_emissao, 1), v_codigo)
    FROM (SELECT em.tipo_pessoa, em.razao_social, em.nome_fantasia, em.endereco, em.numero, em.complemento,
                 em.bairro, em.cidade, em.uf, x.documento,
                 coalesce(em.codigo_municipio,
                          (SELECT ci.codigo_municipio_ibge::numeric FROM korva_fin.cep ce
                             JOIN korva_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
                            WHERE ce.cep = korva.so_numero(em.cep) AND ci.codigo_municipio_ibge ~ '^[0-9]{7}$'
                            LIMIT 1)) municipio,
                 coalesce(em.codigo_uf, korva.codigo_uf_ibge(em.uf)) codigo_uf_ibge,
                 nullif(korva.completar_ie(em.inscricao_estadual, em.uf, em.tipo_pessoa), '') ie,
                 nullif(korva.so_numero(em.cep), '') cep_numeros, nullif(korva.so_numero(em.fone), '') fone_numeros
            FROM korva_fis.empresa em
           CROSS JOIN LATERAL (SELECT korva.so_numero(coalesce(em.cgc, em.cnpj)) documento) x
           WHERE em.codigo_empresa = ns.codigo_empresa) e0
   CROSS JOIN LATERAL (SELECT e0.tipo_pessoa, e0.documento, e0.razao_social, e0.nome_fantasia, e0.ie, e0.endereco,
                              e0.numero, e0.complemento, e0.bairro, e0.municipio, e0.cidade, e0.uf,
                              e0.codigo_uf_ibge codigo_uf, e0.cep_numeros cep, e0.fone_numeros fone) e
   CROSS JOIN LATERAL (
         SELECT c.id_entidade, c.codigo_cliente, c.razao_social, c.tipo_pessoa, c.suframa,
                c.endereco, c.numero, c.bairro, nullif(trim(c.e_mail), '') email,
                CASE WHEN x.estrangeiro THEN nullif(trim(c.cgc), '') ELSE nullif(korva.so_numero(c.cgc), '') END documento,
                CASE WHEN x.estrangeiro THEN NULL ELSE x.ie END ie,
                CASE WHEN x.estrangeiro OR x.ie IS NULL THEN 9 WHEN x.ie = 'ISENTO' THEN 2 ELSE 1 END indicador_ie,
                CASE WHEN x.estrangeiro THEN 9999999
                     ELSE coalesce((SELECT ci.codigo_municipio_ibge::numeric FROM korva_fin.cidade ci
                                     WHERE ci.codigo_cidade = c.codigo_cidade AND ci.codigo_municipio_ibge ~ '^[0-9]{7}$'),
                                   (SELECT ci.codigo_municipio_ibge::numeric FROM korva_fin.cep ce
                                      JOIN korva_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
                                     WHERE ce.cep = korva.so_numero(c.cep) AND ci.codigo_municipio_ibge ~ '^[0-9]{7}$'
                                     LIMIT 1)) END municipio,
                CASE WHEN x.estrangeiro THEN 'EXTERIOR' ELSE c.cidade END cidade,
                CASE WHEN x.estrangeiro THEN 'EX' ELSE c.uf END uf,
                CASE WHEN x.estrangeiro THEN NULL ELSE nullif(korva.so_numero(c.cep), '') END cep,
                nullif(korva.so_numero(c.fone), '') fone,
                coalesce(CASE WHEN x.estrangeiro THEN pa.codigo_bacen END, 1058) codigo_pais,
                coalesce(CASE WHEN x.estrangeiro THEN upper(pa.nome) END, 'BRASIL') pais
           FROM korva_fin.cliente c
           LEFT JOIN korva_fis.pais pa ON pa.id_pais = c.id_pais
          CROSS JOIN LATERAL (SELECT c.tipo_pessoa = 'E' OR c.uf = 'EX' estrangeiro,
                                     nullif(korva.completar_ie(c.inscricao_estadual, c.uf, c.tipo_pessoa), '') ie) x
          WHERE c.codigo_cliente = ns.codigo_cliente) d
   CROSS JOIN LATERAL (
         SELECT coalesce(sum(CASE WHEN coalesce(i.valor_desconto, 0) > 0 THEN round(i.quantidade * i.valor_unitario, 2)
                                  ELSE i.valor_total END), 0) produtos,
                coalesce(sum(i.valor_desconto), 0) desconto, coalesce(sum(i.valor_frete), 0) frete,
                coalesce(sum(i.valor_outros), 0) outros, coalesce(sum(i.base_icms), 0) base_icms,
                coalesce(sum(i.valor_icms), 0) valor_icms, coalesce(sum(i.valor_ipi), 0) valor_ipi,
                coalesce(sum(i.valor_pis), 0) valor_pis, coalesce(sum(i.valor_cofins), 0) valor_cofins,
                coalesce(sum(i.valor_fcp), 0) valor_fcp, coalesce(sum(i.base_icms_st), 0) base_icms_st,
                coalesce(sum(i.valor_icms_st), 0) valor_icms_st
           FROM korva_nfe.item_nota_fiscal i
          WHERE i.id_nota_fiscal = nf.id_nota_fiscal) t
   CROSS JOIN LATERAL (
         SELECT count(*) titulos, sum(tr.valor) valor, min(tr.data_vencimento) primeiro_vencimento
           FROM korva_fin.relacionamento_titulo_receber rt
           JOIN korva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber
          WHERE rt.sequencial_nota_saida = ns.sequencial_nota_saida
            AND coalesce(rt.titulo_adiantamento, 0) = 0) p
    LEFT JOIN korva_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio
    LEFT JOIN korva_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido
    LEFT JOIN korva_fis.modelo_documento_efd m ON m.codigo_modelo_documento = ns.codigo_modelo_documento
   WHERE f.id_nota_fiscal = nf.id_nota_fiscal;

  DELETE FROM korva_nfe.nota_fiscal_duplicata WHERE id_nota_fiscal = nf.id_nota_fiscal;
  INSERT INTO korva_nfe.nota_fiscal_duplicata (id_nota_fiscal_duplicata, id_nota_fiscal, numero, data_vencimento, valor)
  SELECT nextval('korva_nfe.sq_nota_fiscal_duplicata'), nf.id_nota_fiscal, tr.numero_titulo, tr.data_vencimento, tr.valor
    FROM korva_fin.relacionamento_titulo_receber rt
    JOIN korva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber
   WHERE rt.sequencial_nota_saida = ns.sequencial_nota_saida
     AND coalesce(rt.titulo_adiantamento, 0) = 0
   ORDER BY tr.data_vencimento, tr.sequencial_titulo_receber;
END $$;
