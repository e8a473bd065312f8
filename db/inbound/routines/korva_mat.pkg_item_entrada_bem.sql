-- An inbound item's assets: one serial/plate row per unit, the assets made
-- from the item, their removal; the item's CIAP parcels.

-- The item's serial/plate rows as many as its whole units: missing ones
-- added, the last ones beyond them removed.
CREATE FUNCTION korva_mat.pkg_item_entrada__gera_item_entrada_bem(p_sequencial_item_entrada numeric,
                                                                  p_quantidade_new numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_unidades integer := greatest(trunc(coalesce(p_quantidade_new, 0)), 0);
  v_existentes integer;
BEGIN
  SELECT count(*) INTO v_existentes FROM korva_mat.item_entrada_bem
   WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  IF v_existentes < v_unidades THEN
    INSERT INTO korva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada)
    SELECT nextval('korva_mat.sq_item_entrada_bem'), p_sequencial_item_entrada
      FROM generate_series(1, v_unidades - v_existentes);
  ELSIF v_existentes > v_unidades THEN
    DELETE FROM korva_mat.item_entrada_bem
     WHERE id_item_entrada_bem IN (SELECT id_item_entrada_bem FROM korva_mat.item_entrada_bem
                                    WHERE sequencial_item_entrada = p_sequencial_item_entrada
                                    ORDER BY id_item_entrada_bem DESC
                                    LIMIT v_existentes - v_unidades);
  END IF;
END
$$;

-- The assets made earlier from the item go; its serial rows stay, unlinked.
CREATE FUNCTION korva_mat.pkg_item_entrada__excluir_bem(p_sequencial_item_entrada numeric)
RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  UPDATE korva_mat.item_entrada_bem SET id_bem = NULL WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  DELETE FROM korva_fis.bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
$$;

-- The next free asset code: the highest of all companies plus 1.
CREATE FUNCTION korva_mat.pkg_item_entrada__proximo_codigo_bem()
RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT coalesce(max(codigo_bem) + 1, 1) FROM korva_fis.bem
$$;

-- One asset per whole unit of the item, coded from the initial code up and
-- linked to the item and, in order, to its serial rows; the unit price is
-- each one's acquisition value. Codes are taken under one lock held to the
-- end of the transaction, so two items saved at once never share one: when
-- the proposed run of codes is empty or meets an asset not made from this
-- item, the run starts at the next free code. Answers the first code used.
CREATE FUNCTION korva_mat.pkg_item_entrada__incluir_bem(
  p_sequencial_nota_entrada numeric, p_quantidade numeric, p_sequencial_item_entrada numeric,
  p_descricao_bem varchar, p_complemento_bem varchar, p_id_categoria_bem numeric, p_id_marca_bem numeric,
  p_id_modelo_bem numeric, p_valor_total numeric, p_valor_base_depreciacao_bem numeric, p_vida_util_bem numeric,
  p_taxa_depreciacao_bem numeric, p_valor_depreciacao_acumulada numeric, p_codigo_objeto_custo_bem numeric,
  p_id_local_bem numeric, p_responsavel_bem varchar, p_id_bem numeric, p_observacao_local_bem varchar,
  p_codigo_bem_inicial varchar, p_valor_base_ciap numeric, p_credita_pis numeric, p_aliquota_pis numeric,
  p_credita_cofins numeric, p_aliquota_cofins numeric, p_id_agregado numeric, p_numero_parcela_ciap_bem numeric,
  p_valor_original_ciap_bem numeric)
RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_unidades integer := greatest(trunc(coalesce(p_quantidade, 0)), 0);
  v_codigo numeric;
  v_empresa numeric;
  v_entrada date;
BEGIN
  IF v_unidades = 0 THEN
    RETURN NULL;
  END IF;
  PERFORM pg_advisory_xact_lock(hashtext('korva_fis.bem.codigo_bem'));
  SELECT n.codigo_empresa, n.data_entrada INTO v_empresa, v_entrada
    FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  v_codigo := CASE WHEN p_codigo_bem_inicial ~ '^\s*[0-9]+\s*$' THEN trim(p_codigo_bem_inicial)::numeric END;
  IF v_codigo IS NULL OR EXISTS (SELECT 1 FROM korva_fis.bem b
                                  WHERE b.codigo_bem BETWEEN v_codigo AND v_codigo + v_unidades - 1
                                    AND coalesce(b.sequencial_item_entrada, -1) <> p_sequencial_item_entrada) THEN
    v_codigo := korva_mat.pkg_item_entrada__proximo_codigo_bem();
  END IF;
  INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, complemento, id_categoria, id_marca_bem,
                             id_modelo_bem, valor_aquisicao, valor_base_depreciacao, vida_util, taxa_depreciacao,
                             valor_depreciacao_acumulada, codigo_objeto_custo, id_local, responsavel,
                             observacao_local, valor_base_ciap, credita_pis, aliquota_pis, credita_cofins,
                             aliquota_cofins, id_agregado, numero_parcela_ciap, valor_original_ciap, data_aquisicao,
                             sequencial_item_entrada)
  SELECT nextval('korva_fis.sq_bem'), v_codigo + u - 1, v_empresa, p_descricao_bem, p_complemento_bem,
         p_id_categoria_bem, p_id_marca_bem, p_id_modelo_bem, p_valor_total, p_valor_base_depreciacao_bem,
         p_vida_util_bem, p_taxa_depreciacao_bem, p_valor_depreciacao_acumulada, p_codigo_objeto_custo_bem,
         p_id_local_bem, p_responsavel_bem, p_observacao_local_bem, p_valor_base_ciap, p_credita_pis, p_aliquota_pis,
         p_credita_cofins, p_aliquota_cofins, p_id_agregado, p_numero_parcela_ciap_bem, p_valor_original_ciap_bem,
         v_entrada, p_sequencial_item_entrada
    FROM generate_series(1, v_unidades) u
   ORDER BY u;
  UPDATE korva_mat.item_entrada_bem s
     SET id_bem = b.id_bem
    FROM (SELECT id_item_entrada_bem, row_number() OVER (ORDER BY id_item_entrada_bem) n
            FROM korva_mat.item_entrada_bem WHERE sequencial_item_entrada = p_sequencial_item_entrada) r,
         (SELECT id_bem, row_number() OVER (ORDER BY codigo_bem) n
            FROM korva_fis.bem WHERE sequencial_item_entrada = p_sequencial_item_entrada) b
   WHERE s.id_item_entrada_bem = r.id_item_entrada_bem AND r.n = b.n;
  RETURN v_codigo;
END
$$;

-- The item's CIAP parcels, made again: so many of the parcel value at two
-- decimals, the last taking what is left of the credit.
CREATE FUNCTION korva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(
  p_sequencial_item_entrada numeric, p_numero_parcelas numeric, p_valor_credito numeric, p_valor_parcela numeric)
RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  DELETE FROM korva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  INSERT INTO korva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor)
  SELECT nextval('korva_mat.sq_item_entrada_bem_ciap'), p_sequencial_item_entrada, n,
         CASE WHEN n < p_numero_parcelas THEN round(p_valor_parcela, 2)
              ELSE p_valor_credito - round(p_valor_parcela, 2) * (p_numero_parcelas - 1) END
    FROM generate_series(1, greatest(trunc(coalesce(p_numero_parcelas, 0)), 0)::integer) n
   ORDER BY n;
$$;

-- The serial typed on the item's serial row is the serial of the asset the
-- row stands for, when that asset was made from the same item (an existing
-- asset named on the item keeps its own).
CREATE FUNCTION korva_mat.item_entrada_bem__serie_do_bem()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NEW.id_bem IS NOT NULL THEN
    UPDATE korva_fis.bem b
       SET numero_serie = NEW.numero_serie
     WHERE b.id_bem = NEW.id_bem
       AND b.sequencial_item_entrada = NEW.sequencial_item_entrada
       AND b.numero_serie IS DISTINCT FROM NEW.numero_serie;
  END IF;
  RETURN NULL;
END
$$;

CREATE TRIGGER item_entrada_bem_serie_do_bem AFTER INSERT OR UPDATE OF id_bem, numero_serie
  ON korva_mat.item_entrada_bem FOR EACH ROW EXECUTE FUNCTION korva_mat.item_entrada_bem__serie_do_bem();
