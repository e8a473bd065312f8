-- korva_fis.pkg_mdfe__reboque(placa): a trailer of a manifest by its plate (digits and letters only): its fleet
-- code, description, RENAVAM, tare, capacity and state when the fleet registers it; the plate alone otherwise; no row
-- without a plate.
CREATE FUNCTION korva_fis.pkg_mdfe__reboque(p_placa varchar)
RETURNS TABLE (placa varchar, codigo varchar, descricao varchar, renavam varchar, tara numeric, capacidade numeric,
               uf varchar)
LANGUAGE sql STABLE AS $$
  SELECT x.placa, q.codigo_equipamento::text, q.descricao_equipamento, q.renavam, coalesce(q.tara, 0),
         q.capacidade_carga, q.uf_placa
    FROM (SELECT upper(pg_catalog.translate(p_placa, '- .', ''))::varchar placa) x
    LEFT JOIN LATERAL (SELECT e.* FROM korva_fro.equipamento e
                        WHERE upper(pg_catalog.translate(coalesce(e.placa, e.numero_placa, ''), '- .', '')) = x.placa
                        ORDER BY e.codigo_equipamento LIMIT 1) q ON true
   WHERE x.placa <> ''
$$;

-- korva_fis.pkg_mdfe__faturar_mdfe_romaneio(romaneio, tipo): the load list's MDF-e in typing, one per unloading
-- state (the authority takes only unloading towns inside the manifest's final state), each written whole from it:
-- numbered per company, the issuer of its NF-e, one carried document per NF-e of that state with a key (unloaded in
-- the recipient's town), the loading town, the vehicle, the driver, its totals and the access key (model 58, a random
-- code), the toll vouchers and the freight payments the load list declares (contract, components, instalments: one
-- contract for the trip, declared by each of its manifests); complete ('F'). A load list without NF-e with a key gets one manifest
-- without documents (the centre refuses to send it). A load list with a manifest that is not cancelled is refused.
CREATE FUNCTION korva_fis.pkg_mdfe__faturar_mdfe_romaneio(p_sequencial_romaneio numeric, p_tipo numeric)
RETURNS void
LANGUAGE plpgsql SET lock_timeout = '10s' AS $$
DECLARE
  r record;
  nf record;
  t record;
  it record;
  eq record;
  c2 record;
  c3 record;
  v_entidade numeric;
  v_email varchar;
  pg record;
  v_pagamento numeric;
  v_chave varchar;
  v_id numeric;
  v_numero numeric;
  v_uf varchar;
  v_ufs varchar[];
  v_emissao timestamp(0) without time zone := korva.sysdate();
BEGIN
  SELECT ro.sequencial_romaneio, ro.codigo_empresa, ro.placa_veiculo, ro.uf_placa, ro.codigo_veiculo,
         ro.codigo_motorista, ro.nome_motorista, ro.placa_carreta, ro.placa_carreta2, e.razao_social,
         e.mail_faturamento_saida INTO r
    FROM korva_ven.romaneio ro
    LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = ro.codigo_empresa
   WHERE ro.sequencial_romaneio = p_sequencial_romaneio
     FOR UPDATE OF ro;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado.', p_sequencial_romaneio;
  END IF;
  IF EXISTS (SELECT 1 FROM korva_fis.mdfe m
              WHERE m.sequencial_romaneio = p_sequencial_romaneio AND coalesce(m.situacao_mdfe, 'D') <> 'C') THEN
    RAISE EXCEPTION 'O Romaneio % já possui MDFe.', p_sequencial_romaneio;
  END IF;
  -- The issuer as the load list's NF-e carry it (without one the manifest has
  -- no key, and the centre refuses to send it).
  SELECT f.* INTO nf
    FROM korva_mat.nota_saida n
    JOIN korva_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal
   WHERE n.sequencial_romaneio = p_sequencial_romaneio
   ORDER BY f.chave_acesso IS NULL, f.emit_documento IS NULL, f.numero
   LIMIT 1;
  -- The unloading states of the NF-e it carries.
  SELECT array_agg(DISTINCT coalesce(f.uf_dest, nf.emit_uf) ORDER BY coalesce(f.uf_dest, nf.emit_uf)) INTO v_ufs
    FROM korva_mat.nota_saida n
    JOIN korva_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal
   WHERE n.sequencial_romaneio = p_sequencial_romaneio AND f.chave_acesso IS NOT NULL
     AND coalesce(f.situacao, 'D') <> 'C';
  SELECT q.codigo_equipamento, q.tara, q.capacidade_carga, q.uf_placa, q.descricao_equipamento, q.renavam, q.rntrc,
         q.placa_carreta INTO eq
    FROM korva_fro.equipamento q
   WHERE upper(pg_catalog.translate(coalesce(q.placa, q.numero_placa, ''), '- .', ''))
         = upper(pg_catalog.translate(coalesce(r.placa_veiculo, ''), '- .', ''))
   ORDER BY q.codigo_equipamento LIMIT 1;
  -- Its trailers: the load list's, else the vehicle's own; each declared when the fleet registers it.
  SELECT * INTO c2 FROM korva_fis.pkg_mdfe__reboque(coalesce(nullif(trim(r.placa_carreta), ''), eq.placa_carreta));
  SELECT * INTO c3 FROM korva_fis.pkg_mdfe__reboque(r.placa_carreta2);
  -- The issuer's entity (by its CNPJ), whose billing addresses the manifest's mail reaches.
  SELECT min(en.id_entidade) INTO v_entidade
    FROM korva_ven.entidade en
   WHERE korva.so_numero(en.cpf_cnpj) = korva.so_numero(nf.emit_documento) AND nf.emit_documento IS NOT NULL;
  v_email := nullif(trim(r.mail_faturamento_saida), '');
  -- Manifest numbers follow the invoices' rule: highest + 1 under a lock per company.
  PERFORM pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtext('korva_fis.mdfe'), r.codigo_empresa::integer);

  FOREACH v_uf IN ARRAY coalesce(v_ufs, ARRAY[NULL::varchar]) LOOP
    -- Totals, the last town and the product of the state's NF-e (of all, without any).
    SELECT count(f.chave_acesso) n, coalesce(sum(n.valor_total), 0) valor, coalesce(sum(n.peso_bruto), 0) peso,
           coalesce(sum(f.valor_total) FILTER (WHERE f.chave_acesso IS NOT NULL), 0) carga,
           (array_agg(f.cep_dest ORDER BY f.numero DESC) FILTER (WHERE f.chave_acesso IS NOT NULL))[1] cep_final,
           (array_agg(f.id_nota_fiscal ORDER BY f.numero) FILTER (WHERE f.chave_acesso IS NOT NULL))[1] primeira
      INTO t
      FROM korva_mat.nota_saida n
      LEFT JOIN korva_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal AND coalesce(f.situacao, 'D') <> 'C'
     WHERE n.sequencial_romaneio = p_sequencial_romaneio
       AND (v_uf IS NULL OR (f.chave_acesso IS NOT NULL AND coalesce(f.uf_dest, nf.emit_uf) = v_uf));
    -- The product's GTIN only when it is one (8, 12, 13 or 14 digits).
    SELECT substr(i.descricao, 1, 120) descricao, i.ncm,
           CASE WHEN pr.codigo_barra ~ '^([0-9]{8}|[0-9]{12,14})$' THEN pr.codigo_barra END ean,
           pr.id_classificacao_fiscal INTO it
      FROM korva_nfe.item_nota_fiscal i
      LEFT JOIN korva_mat.item_saida_produto s ON s.sequencial_item_saida_produto = i.sequencial_item_origem
      LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = s.sequencial_produto
     WHERE i.id_nota_fiscal = coalesce(t.primeira, nf.id_nota_fiscal)
     ORDER BY i.sequencia LIMIT 1;
    v_id := nextval('korva_fis.sq_mdfe');
    v_numero := coalesce((SELECT max(m.numero_mdfe) FROM korva_fis.mdfe m WHERE m.codigo_empresa = r.codigo_empresa),
                         0) + 1;
    -- The key's 8-digit code is random and never the number, as the NF-e's.
    v_chave := korva_nfe.chave_acesso(nf.emit_codigo_uf, v_emissao, nf.emit_documento, '58', '1', v_numero, 1,
                                      korva_nfe.codigo_numerico(v_numero));
    INSERT INTO korva_fis.mdfe
           (id_mdfe, sequencial_romaneio, codigo_empresa, situacao_mdfe, situacao_fechamento, numero_mdfe, serie,
            modelo, modelo_codigo_documento, forma_emissao, data_emissao, data_criacao, usuario_criacao, emitente,
            valor_total, peso_total, placa_veiculo1, tipo_ambiente, tipo_emitente, modalidade_transporte,
            processo_emissao, processo_emissao_versao, emitente_cnpj, emitente_ie, emitente_razao_social,
            emitente_nome_fantasia, emitente_logradouro, emitente_numero, emitente_complemento, emitente_bairro,
            emitente_municipio_codigo, emitente_municipio, emitente_cep, emitente_uf, emitente_uf_codigo_ibge,
            emitente_fone, emitente_email, uf_carregamento_inicial, cep_inicial, total_unidade_medida_carga, tipo_carga,
            total_nfe, total_valor_mercadoria_transp, total_peso_bruto_carga, uf_descarregamento_final, cep_final,
            produto_predominante, ncm, veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidade_kg,
            veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf, veiculo1_outro_proprietario, chave_acesso,
            chave_acesso_digito, emitente_id_entidade, total_cte, total_ct, total_nf, cean, id_classificacao_fiscal,
            rntrc, veiculo1, renavam_veiculo1, proprietario_veiculo1,
            veiculo2, placa_veiculo2, renavam_veiculo2, proprietario_veiculo2, veiculo2_codigo, veiculo2_placa,
            veiculo2_tara, veiculo2_capacidade_kg, veiculo2_tipo_carroceria, veiculo2_uf,
            veiculo3, placa_veiculo3, renavam_veiculo3, proprietario_veiculo3, veiculo3_codigo, veiculo3_placa,
            veiculo3_tara, veiculo3_capacidade_kg, veiculo3_tipo_carroceria, veiculo3_uf)
    VALUES (v_id, r.sequencial_romaneio, r.codigo_empresa, 'D', 'F', v_numero, '1', '58', '58', 1, v_emissao,
            v_emissao, trim(current_user), r.razao_social, t.valor, t.peso, r.placa_veiculo,
            coalesce((SELECT p.identificacao_ambiente_nfe FROM korva_nfe.parametros p
                       WHERE p.codigo_empresa = r.codigo_empresa LIMIT 1), 2),
            2, 1, 0, '3.00', nf.emit_documento, nf.emit_ie, nf.emit_razao_social, nf.emit_fantasia, nf.emit_endereco,
            nf.emit_numero, nf.emit_complemento, nf.emit_bairro, nf.emit_codigo_municipio, nf.emit_cidade, nf.emit_cep,
            nf.emit_uf, nf.emit_codigo_uf, nf.emit_fone, v_email, nf.emit_uf, nf.emit_cep, '01', '03',
            t.n, t.carga, t.peso, coalesce(v_uf, nf.emit_uf), t.cep_final, coalesce(it.descricao, 'CARNE'), it.ncm,
            coalesce(r.codigo_veiculo::text, eq.codigo_equipamento::text),
            upper(pg_catalog.translate(coalesce(r.placa_veiculo, ''), '- .', '')), coalesce(eq.tara, 0),
            eq.capacidade_carga, '03', '02', coalesce(r.uf_placa, eq.uf_placa, nf.emit_uf), 0, v_chave,
            right(v_chave, 1), v_entidade, 0, 0, 0, it.ean, it.id_classificacao_fiscal,
            nullif(right(korva.so_numero(eq.rntrc), 8), ''),
            eq.descricao_equipamento, eq.renavam, CASE WHEN r.placa_veiculo IS NOT NULL THEN nf.emit_razao_social END,
            c2.descricao, c2.placa, c2.renavam, CASE WHEN c2.placa IS NOT NULL THEN nf.emit_razao_social END,
            c2.codigo, CASE WHEN c2.codigo IS NOT NULL THEN c2.placa END, c2.tara, c2.capacidade,
            CASE WHEN c2.codigo IS NOT NULL THEN '02' END, CASE WHEN c2.codigo IS NOT NULL THEN coalesce(c2.uf, nf.emit_uf) END,
            c3.descricao, c3.placa, c3.renavam, CASE WHEN c3.placa IS NOT NULL THEN nf.emit_razao_social END,
            c3.codigo, CASE WHEN c3.codigo IS NOT NULL THEN c3.placa END, c3.tara, c3.capacidade,
            CASE WHEN c3.codigo IS NOT NULL THEN '02' END, CASE WHEN c3.codigo IS NOT NULL THEN coalesce(c3.uf, nf.emit_uf) END);

    -- One document per NF-e of the state, unloaded in its recipient's town.
    INSERT INTO korva_fis.mdfe_documento
           (id_mdfe_documento, id_mdfe, id_nfe, modelo_tipo, municipio_descarregamento_id, chave_acesso, numero, serie,
            data_emissao, valor_total_carga, emitente_cnpj, destinatario_id_entidade)
    SELECT nextval('korva_fis.sq_mdfe_grupo'), v_id, f.id_nota_fiscal, 3,
           (SELECT min(ci.codigo_cidade) FROM korva_fin.cidade ci
             WHERE ci.codigo_municipio_ibge = f.codigo_municipio_dest::text),
           f.chave_acesso, f.numero, f.serie, f.data_emissao, f.valor_total, f.emit_documento, f.id_entidade_dest
      FROM korva_mat.nota_saida n
      JOIN korva_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal
     WHERE n.sequencial_romaneio = p_sequencial_romaneio AND f.chave_acesso IS NOT NULL
       AND coalesce(f.situacao, 'D') <> 'C' AND coalesce(f.uf_dest, nf.emit_uf) = v_uf
     ORDER BY f.numero;

    INSERT INTO korva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo,
                                                   municipio_descricao)
    VALUES (nextval('korva_fis.sq_mdfe_grupo'), v_id, nf.emit_codigo_municipio, nf.emit_cidade);

    -- The driver of the load list, as an employee with an entity.
    INSERT INTO korva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf)
    SELECT nextval('korva_fis.sq_mdfe_motorista'), v_id, e.id_entidade, substr(coalesce(fu.nome, e.nome), 1, 60),
           korva.so_numero(e.cpf_cnpj)
      FROM korva_rh.funcionario fu
      JOIN korva_ven.entidade e ON e.id_entidade = fu.id_entidade
     WHERE fu.codigo_funcionario = r.codigo_motorista;

    -- The load list's toll vouchers and freight payments, as its detail recorded them.
    INSERT INTO korva_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_responsavel,
                                             numero_compra, valor, tipo, combinacao_veicular)
    SELECT nextval('korva_fis.sq_mdfe_grupo'), v_id, nullif(korva.so_numero(vp.fornecedor_cnpj), ''),
           nullif(korva.so_numero(vp.responsavel_cnpj), ''), vp.num_comprovante, vp.valor, vp.tipo,
           vp.combinacao_veicular
      FROM korva_fis.romaneio_vale_pedagio vp
     WHERE vp.sequencial_romaneio = p_sequencial_romaneio
     ORDER BY vp.id_romaneio_vale_pedagio;
    FOR pg IN SELECT p.* FROM korva_fis.romaneio_pagamento_frete p
               WHERE p.sequencial_romaneio = p_sequencial_romaneio ORDER BY p.id_romaneio_pagamento_frete LOOP
      v_pagamento := nextval('korva_fis.sq_mdfe_grupo');
      INSERT INTO korva_fis.mdfe_pagamento_frete
             (id_mdfe_pagamento_frete, id_mdfe, id_entidade, valor_contrato, transporte_alto_desempenho, tipo_pagamento,
              chave_pix, codigo_banco, agencia, agencia_digito, cnpj_epef, valor_adiantamento,
              permite_antecipar_adiantamento, antecipacao_parcela)
      VALUES (v_pagamento, v_id, pg.id_responsavel_pagamento, coalesce(pg.valor_contrato, pg.valor_total_frete),
              pg.transporte_alto_desempenho, pg.tipo_pagamento, nullif(trim(pg.chave_pix), ''),
              pg.codigo_banco::varchar, nullif(trim(pg.agencia), ''), nullif(trim(pg.digito_agencia), ''),
              nullif(korva.so_numero(pg.cnpj_epef), ''), pg.valor_adiantamento, pg.permite_antecipar_adiantamento,
              CASE WHEN pg.antecipacao_parcela ~ '^[0-9]$' THEN pg.antecipacao_parcela::numeric END);
      INSERT INTO korva_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete,
                                                        tipo_componente, valor)
      SELECT nextval('korva_fis.sq_mdfe_grupo'), v_pagamento, c.tipo_componente, c.valor_componente
        FROM korva_fis.rom_componentes_pag_frete c
       WHERE c.id_romaneio_pagamento_frete = pg.id_romaneio_pagamento_frete
       ORDER BY c.id_rom_componentes_pag_frete;
      INSERT INTO korva_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento,
                                                  valor_contrato)
      SELECT nextval('korva_fis.sq_mdfe_grupo'), v_pagamento, z.data_vencimento, z.valor_parcela
        FROM korva_fis.romaneio_pagamento_prazo z
       WHERE z.id_romaneio_pagamento_frete = pg.id_romaneio_pagamento_frete
       ORDER BY z.data_vencimento, z.id_romaneio_pagamento_prazo;
    END LOOP;
  END LOOP;
END $$;

-- korva_fis.pkg_mdfe__descricao_forma_emissao(forma): the name of an MDF-e's emission form (1, 2).
CREATE FUNCTION korva_fis.pkg_mdfe__descricao_forma_emissao(p_forma numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência' ELSE NULL END::varchar
$$;

-- korva_fis.pkg_mdfe__descricao_tipo_emitente(tipo): the name of an MDF-e's issuer kind (1 to 3).
CREATE FUNCTION korva_fis.pkg_mdfe__descricao_tipo_emitente(p_tipo numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_tipo
           WHEN 1 THEN 'Prestador de serviço de transporte'
           WHEN 2 THEN 'Transportador de carga própria'
           WHEN 3 THEN 'Prestador de serviço de transporte com CT-e globalizado'
           ELSE NULL
         END::varchar
$$;

-- korva_fis.pkg_mdfe__setar_forma_emissao(id, forma, justificativa): the MDF-e's emission form and its key's form
-- digit with the check digit; in contingency the server's date and the reason, in Normal neither.
CREATE FUNCTION korva_fis.pkg_mdfe__setar_forma_emissao(p_id_mdfe numeric, p_forma numeric, p_justificativa varchar)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE korva_fis.mdfe m
     SET forma_emissao = p_forma,
         contingencia_data = CASE WHEN p_forma = 2 THEN korva.sysdate() END,
         contingencia_justificativa = CASE WHEN p_forma = 2 THEN p_justificativa END,
         chave_acesso = korva_nfe.troca_forma_chave(m.chave_acesso, p_forma),
         chave_acesso_digito = right(korva_nfe.troca_forma_chave(m.chave_acesso, p_forma), 1)
   WHERE m.id_mdfe = p_id_mdfe;
END $$;
